# Shared by scripts/play, scripts/test and .ci/run. Sourcing it enters the repository's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

game_packages=(
  g++ cmake ninja-build ccache mold pkg-config librsvg2-bin sox fonts-lato ca-certificates xdg-utils
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev libjpeg-dev zlib1g-dev
  libegl1 libegl-mesa0 libgl1-mesa-dri
  libsqlite3-dev libpugixml-dev nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev libcurl4-openssl-dev libmd-dev
  libgtest-dev libgmock-dev
)

# Installs those of the given Debian packages that are missing. Without apt it can only name them.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "Make sure that you have your system's equivalents of these Debian packages: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  if ((EUID != 0)); then
    command -v sudo >/dev/null || {
      echo "Please install, as root: apt-get install ${missing[*]}" >&2
      exit 1
    }
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Usage: build PRESET FOLDER [TARGET...]. A folder that is already configured keeps its configuration.
build() {
  local preset=$1 folder=$2
  shift 2
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset" -B "$folder"
  cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}"
}
