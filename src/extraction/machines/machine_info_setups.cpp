/*
 * Fetches the machines' names, pictures and effects from the data stored under
 * "extraction/machines".
 */
#include "extraction/machines/machine_info_setups.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(MachineInfoSetups);

const MachineInfoSetups& MachineInfoSetups::Shipped() { return Data::Get<MachineInfoSetups>("extraction/machines"); }

}  // namespace Korvane::Gushmore
