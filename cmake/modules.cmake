# mwv_add_module(NAME <name> SOURCES <entry file>... LIBS <target>...
#                PACKAGE <Debian package> INTERFACE <header>...)
#
# A module: the shared library <build>/lib/mwvcalgen/<name>.so, installed as
# <prefix>/lib/mwvcalgen/<name>.so, which the programs open on first use (see
# module_loader/). The entry file uses MWV_MODULE from module_entry.h.
# PACKAGE is the distribution package of the library the module brings, which
# a message names when that library is missing: the front that opens the
# module reads it as MWV_MODULE_PACKAGE_<NAME> from module_packages.h.
# INTERFACE lists the headers whose types cross between program and module:
# a module is accepted only from a build with the same ones.
# Also the object library <name>_builtin: the same entry compiled to register
# itself, for tests, benchmarks and fuzz targets to link in.
# The build tree mirrors the installed layout, so programs find the modules in
# both the same way and nothing about the build tree is baked in.
set(MWV_MODULE_DIR lib/mwvcalgen)
set(MWV_MODULES "" CACHE INTERNAL "")
set_property(GLOBAL PROPERTY MWV_MODULE_PACKAGES "")
set_property(GLOBAL PROPERTY MWV_MODULE_INTERFACES "")

function(mwv_add_module)
  cmake_parse_arguments(PARSE_ARGV 0 MOD "" "NAME;PACKAGE" "SOURCES;LIBS;INTERFACE")
  if(NOT MOD_PACKAGE OR NOT MOD_INTERFACE)
    message(FATAL_ERROR "mwv_add_module(${MOD_NAME}): PACKAGE and INTERFACE are required")
  endif()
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
  string(TOUPPER "${MOD_NAME}" upper)
  set_property(GLOBAL APPEND PROPERTY MWV_MODULE_PACKAGES "#define MWV_MODULE_PACKAGE_${upper} \"${MOD_PACKAGE}\"")
  set_property(GLOBAL APPEND PROPERTY MWV_MODULE_INTERFACES ${MOD_INTERFACE})
endfunction()

# Writes module_build_id.h and module_packages.h into the loader's build
# folder, from what every mwv_add_module declared; called once, after them.
function(mwv_write_module_identity)
  get_property(packages GLOBAL PROPERTY MWV_MODULE_PACKAGES)
  get_property(interfaces GLOBAL PROPERTY MWV_MODULE_INTERFACES)
  file(GLOB loader_headers ${PROJECT_SOURCE_DIR}/module_loader/*.h)
  set(headers ${loader_headers} ${interfaces})
  list(REMOVE_DUPLICATES headers)
  list(SORT headers)
  # A hash of the version, compiler, flags and interface headers, not a random
  # number, so that the same sources build the same package.
  set(identity "${PROJECT_VERSION}|${CMAKE_CXX_COMPILER_ID}|${CMAKE_CXX_COMPILER_VERSION}|${CMAKE_BUILD_TYPE}|${CMAKE_CXX_FLAGS}")
  foreach(header IN LISTS headers)
    file(SHA256 ${header} header_hash)
    string(APPEND identity "|${header_hash}")
  endforeach()
  string(SHA256 identity_hash "${identity}")
  string(SUBSTRING ${identity_hash} 0 24 identity_hash)
  set(folder ${CMAKE_BINARY_DIR}/module_loader)
  file(CONFIGURE OUTPUT ${folder}/module_build_id.h CONTENT
"// Written by CMake: the identity a module must carry to be loaded.
#pragma once
#define MWV_MODULE_BUILD_ID \"mwvcalgen ${PROJECT_VERSION} ${identity_hash}\"
")
  list(JOIN packages "\n" defines)
  file(CONFIGURE OUTPUT ${folder}/module_packages.h CONTENT
"// Written by CMake: the packages that hold the libraries the modules bring.
#pragma once
${defines}
")
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${headers})
endfunction()
