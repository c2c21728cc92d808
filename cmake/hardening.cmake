# SPDX-License-Identifier: GPL-3.0-or-later
# Built the way Debian builds what it ships: a position-independent program, stack protector,
# read-only relocations bound at start-up and, where the compiler has it, control-flow protection.
# These apply to every build type, so the tests run the code as the package builds it. Fortified
# functions need optimisation (glibc warns without it), so they come with the optimised build
# types: Release (the install and the package), RelWithDebInfo (scripts/play), MinSizeRel.
include(CheckPIESupported)
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

foreach(flag -fstack-protector-strong -fcf-protection)
  string(MAKE_C_IDENTIFIER "LUMIVORNE_HAS${flag}" has_flag)
  check_cxx_compiler_flag(${flag} ${has_flag})
  if(${has_flag})
    add_compile_options(${flag})
  endif()
endforeach()

check_linker_flag(CXX "LINKER:-z,relro,-z,now" LUMIVORNE_HAS_BIND_NOW)
if(LUMIVORNE_HAS_BIND_NOW)
  add_link_options("LINKER:-z,relro,-z,now")
endif()

# Redefined, not added, in case the compiler already sets a level of its own.
add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
