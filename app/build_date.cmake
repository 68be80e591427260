# Writes the about box's build-date text as coded C++ data, run as a script
# at every build:  cmake -DOUTPUT=<file.cpp> -P build_date.cmake
#
# The date is the day of SOURCE_DATE_EPOCH when the environment sets it, so
# that two builds of the same sources give the same program; otherwise it is
# today (UTC). The file is rewritten only when its text changes, so a build on
# the same day compiles nothing again.
cmake_minimum_required(VERSION 3.25)

if(NOT OUTPUT)
  message(FATAL_ERROR "build_date.cmake: OUTPUT is not set")
endif()

# string(TIMESTAMP) takes SOURCE_DATE_EPOCH from the environment by itself.
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH must be whole seconds since 1970: '$ENV{SOURCE_DATE_EPOCH}'")
endif()
string(TIMESTAMP build_day "%Y-%m-%d" UTC)
set(text "Built on ${build_day} (UTC)")

# Exactly 25 characters: padded with blanks or cut.
set(length 25)
string(LENGTH "${text}" text_length)
while(text_length LESS length)
  string(APPEND text " ")
  math(EXPR text_length "${text_length} + 1")
endwhile()
string(SUBSTRING "${text}" 0 ${length} text)

# Each code's low 16 bits plus the offset give the character; the high bits
# only vary the stored numbers.
set(offset 0x3A5C)
set(codes "")
math(EXPR last "${length} - 1")
foreach(i RANGE ${last})
  string(SUBSTRING "${text}" ${i} 1 ch)
  string(HEX "${ch}" hex)
  math(EXPR code "(((0x${hex} - ${offset}) & 0xFFFF) | (((${i} * 2654 + 1187) & 0x3FFF) << 16))")
  string(APPEND codes "    ${code},\n")
endforeach()

set(content "// Written by build_date.cmake: \"${text}\".
#include \"about_texts.h\"

namespace quindara::app {

const std::int32_t kBuildDateCodes[25] = {
${codes}};
const std::uint16_t kBuildDateOffset = ${offset};

}  // namespace quindara::app
")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
endif()
if(NOT "${content}" STREQUAL "${previous}")
  file(WRITE "${OUTPUT}" "${content}")
endif()
