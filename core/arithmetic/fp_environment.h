// The two floating-point environments of the program.
//
// The hardware always runs with a 64-bit significand, rounding to nearest and
// every exception masked (x87 control word $037F). The start-up environment's
// traps on invalid operations, divisions by zero and overflows are realised in
// software: the checked operations below test their operands and results and
// raise EInvalidOp, EZeroDivide or EOverflow while traps are on.
#pragma once

#include <cstdint>

#include "numbers/real.h"

namespace quindara {

// Resets the x87 unit (stack emptied, flags cleared), sets the control word
// and turns the software traps on. Called once when the program starts.
void LoadStartUpEnvironment();

// Sets the control word, clears the flags and turns the software traps off.
// Process calls it at its beginning; it then stays in force.
void LoadNonTrappingEnvironment();

// True while the start-up environment's traps are in force.
bool TrapsEnabled();

// The control word each environment stands for ($1332 start-up, $037F
// non-trapping), and the hardware control word actually loaded.
std::uint16_t EnvironmentControlWord();
std::uint16_t HardwareControlWord();

// Arithmetic that faults as the environment says. In the non-trapping
// environment these are the plain IEEE operations.
Real CheckedAdd(Real a, Real b);
Real CheckedSubtract(Real a, Real b);
Real CheckedMultiply(Real a, Real b);
Real CheckedDivide(Real a, Real b);

// Integer division; raises EDivByZero in either environment.
std::int32_t IntegerDivide(std::int32_t a, std::int32_t b);

}  // namespace quindara
