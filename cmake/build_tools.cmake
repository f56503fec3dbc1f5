# A cross build runs the programs of tools/build_tools on the build machine:
# they are built there, by the build machine's compiler, in a build tree of
# their own inside this one (the same sources with TAZ_BUILD_TOOLS_ONLY), and
# imported under their own names, so that the steps that run them are the
# same as in a native build. Nothing needs to be given: the compiler is the
# build machine's `c++` unless TAZ_BUILD_MACHINE_CXX names another, and the
# flags for the target (CXXFLAGS, LDFLAGS) are not passed on.
include_guard(GLOBAL)
include(ExternalProject)

set(TAZ_BUILD_MACHINE_CXX c++ CACHE STRING
  "The build machine's C++ compiler, for the programs a cross build runs")

set(taz_build_tools taz_catalogue_figures taz_completion_words)
if(TAZ_BUILD_GUI)
  list(APPEND taz_build_tools taz_icon_pixels)
endif()
set(taz_build_tools_dir ${PROJECT_BINARY_DIR}/build-machine)
set(taz_build_tool_files ${taz_build_tools})
list(TRANSFORM taz_build_tool_files PREPEND ${taz_build_tools_dir}/tools/build_tools/)

ExternalProject_Add(taz_build_machine_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${taz_build_tools_dir}
  CMAKE_CACHE_ARGS
    -DCMAKE_TOOLCHAIN_FILE:FILEPATH=
    -DCMAKE_CXX_COMPILER:STRING=${TAZ_BUILD_MACHINE_CXX}
    -DCMAKE_CXX_FLAGS:STRING=
    -DCMAKE_EXE_LINKER_FLAGS:STRING=
    -DCMAKE_BUILD_TYPE:STRING=Release
    -DTAZ_BUILD_TOOLS_ONLY:BOOL=ON
    -DTAZ_BUILD_GUI:BOOL=${TAZ_BUILD_GUI}
    -DBUILD_TESTING:BOOL=OFF
    -DTAZ_BUILD_BENCH:BOOL=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${taz_build_tools_dir} --target ${taz_build_tools}
  # Its own build knows when a source changed.
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${taz_build_tool_files}
  INSTALL_COMMAND "")

foreach(tool IN LISTS taz_build_tools)
  add_executable(${tool} IMPORTED GLOBAL)
  set_target_properties(${tool} PROPERTIES
    IMPORTED_LOCATION ${taz_build_tools_dir}/tools/build_tools/${tool})
  add_dependencies(${tool} taz_build_machine_tools)
endforeach()
