# Type libraries compiled from IDL with widl, for the COM servers of both
# deliverables:
#   trader_type_library(<target> IDL <file.idl> OUTPUT_DIR <folder>)
# writes <name>.tlb (for the module's resources), <name>_h.h and <name>_i.c
# (the C++ declarations and identifiers) into the folder, <name> being the
# IDL's; <target> stands for the type library.
include_guard(GLOBAL)

find_program(TRADER_WIDL NAMES i686-w64-mingw32-widl widl REQUIRED)
set(TRADER_WIDL_IDL_DIR /usr/include/wine/wine/windows CACHE PATH "Folder of oaidl.idl and friends")
set(TRADER_WIDL_TLB_DIR /usr/lib/i386-linux-gnu/wine/i386-windows CACHE PATH "Folder of stdole2.tlb")

function(trader_type_library target)
  cmake_parse_arguments(arg "" "IDL;OUTPUT_DIR" "" ${ARGN})
  get_filename_component(name ${arg_IDL} NAME_WE)
  set(out ${arg_OUTPUT_DIR})
  # The type library takes the IDL's name in the working folder.
  file(MAKE_DIRECTORY ${out})
  add_custom_command(
    OUTPUT ${out}/${name}.tlb ${out}/${name}_h.h ${out}/${name}_i.c
    COMMAND ${TRADER_WIDL} --win32 -I ${TRADER_WIDL_IDL_DIR} -L ${TRADER_WIDL_TLB_DIR}
            -t -h -H ${name}_h.h -u -U ${name}_i.c ${arg_IDL}
    WORKING_DIRECTORY ${out}
    DEPENDS ${arg_IDL}
    COMMENT "Compiling the ${name} type library"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${out}/${name}.tlb)
endfunction()
