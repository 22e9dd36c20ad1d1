#pragma once

#include <string>
#include <vector>

#include "engine/base/format.h"
#include "engine/text/term.h"

namespace Korvane::Gushmore {

class Text;

/// The words of a title or message: a term, `{"term", {arguments}}`, or several of these joined.
class DialogText final {
 public:
  DialogText(const char* term) : _term(term) {}
  DialogText(const Term& term) : _term(term.Name()) {}
  DialogText(std::string term, FormatArgs args = {}) : _term(std::move(term)), _args(std::move(args)) {}
  static DialogText Join(std::string delimiter, std::vector<DialogText> parts);

  void WriteTo(Text& label) const;

 private:
  std::string Translate() const;

  std::string _term;
  FormatArgs _args;
  std::string _delimiter;
  std::vector<DialogText> _parts;
};

}  // namespace Korvane::Gushmore
