# mwv_add_module(NAME <name> SOURCES <entry file>... LIBS <target>... PACKAGE_LIBRARY <package>)
#
# A module: the shared library <build>/lib/mwvcalgen/<name>.so, installed as
# <prefix>/lib/mwvcalgen/<name>.so, which the programs open on first use (see
# module_loader/). The entry file uses MWV_MODULE from module_entry.h.
# Also the object library <name>_builtin: the same entry compiled to register
# itself, for tests, benchmarks and fuzz targets to link in.
# The build tree mirrors the installed layout, so programs find the modules in
# both the same way and nothing about the build tree is baked in.
set(MWV_MODULE_DIR lib/mwvcalgen)
set(MWV_MODULES "" CACHE INTERNAL "")

function(mwv_add_module)
  cmake_parse_arguments(PARSE_ARGV 0 MOD "" "NAME" "SOURCES;LIBS")
  add_library(${MOD_NAME} MODULE ${MOD_SOURCES})
  target_link_libraries(${MOD_NAME} PRIVATE ${MOD_LIBS} module_loader mwv_warnings)
  set_target_properties(${MOD_NAME} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${MWV_MODULE_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  # Only the two entry points leave the module; the core's code linked into it
  # stays its own and can never be bound to the program's copy, or the other
  # way round.
  target_link_options(${MOD_NAME} PRIVATE -Wl,--exclude-libs,ALL)
  # A sanitizer's runtime comes from the program, so undefined symbols are
  # only an error without one.
  if(NOT CMAKE_CXX_FLAGS MATCHES "sanitize")
    target_link_options(${MOD_NAME} PRIVATE -Wl,--no-undefined)
  endif()
  install(TARGETS ${MOD_NAME} LIBRARY DESTINATION ${MWV_MODULE_DIR})

  add_library(${MOD_NAME}_builtin OBJECT ${MOD_SOURCES})
  target_link_libraries(${MOD_NAME}_builtin PUBLIC ${MOD_LIBS} module_loader PRIVATE mwv_warnings)
  target_compile_definitions(${MOD_NAME}_builtin PRIVATE MWV_BUILTIN_MODULE)
  set(MWV_MODULES ${MWV_MODULES} ${MOD_NAME} CACHE INTERNAL "")
endfunction()
