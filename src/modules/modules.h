// The eleven calculation modules. Only the catalogue and dispatch call them; the
// rest of the program addresses a module by its dispatch number (unit number − 1).
#pragma once

#include "modules/module_contract.h"

namespace module_01 { VOLTSMITH_DECLARE_MODULE_OPERATIONS }  // half wave rectifier
namespace module_02 { VOLTSMITH_DECLARE_MODULE_OPERATIONS }  // full wave rectifier
namespace module_03 { VOLTSMITH_DECLARE_MODULE_OPERATIONS }  // Graetz-bridge rectifier
namespace module_04 { VOLTSMITH_DECLARE_MODULE_OPERATIONS }  // buffered half wave rectifier
namespace module_05 { VOLTSMITH_DECLARE_MODULE_OPERATIONS }  // buffered full wave rectifier
namespace module_06 { VOLTSMITH_DECLARE_MODULE_OPERATIONS }  // buffered Graetz-bridge rectifier
namespace module_07 { VOLTSMITH_DECLARE_MODULE_OPERATIONS }  // capacitive divider for a heater chain
namespace module_08 { VOLTSMITH_DECLARE_MODULE_OPERATIONS }  // Zener-diode regulator
namespace module_09 { VOLTSMITH_DECLARE_MODULE_OPERATIONS }  // stabiliser tube regulator
namespace module_10 { VOLTSMITH_DECLARE_MODULE_OPERATIONS }  // LM317 voltage regulator
namespace module_11 { VOLTSMITH_DECLARE_MODULE_OPERATIONS }  // LM317 current regulator
