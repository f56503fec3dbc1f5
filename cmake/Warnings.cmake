# Stricter warnings for the project's own code: the core libraries, the
# companion and the desktop program, and the code that checks them (the
# tests, the benchmarks, the fuzz targets and the tools). With TAZ_WERROR
# (scripts/test.sh turns it on) they fail the build. Qt's and GoogleTest's
# headers come from imported targets, whose include directories CMake passes
# as system directories, so their warnings are not ours.
option(TAZ_WERROR "Treat warnings in the project's own code as errors" OFF)

set(TAZ_STRICT_WARNINGS -Wshadow -Wconversion -Wpedantic -Wold-style-cast)

function(taz_strict_warnings target)
  target_compile_options(${target} PRIVATE ${TAZ_STRICT_WARNINGS})
  if(TAZ_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Every target that compiles sources in `directory` and the directories below
# it, added by then.
function(taz_strict_warnings_below directory)
  # Sources built along but not ours (GoogleTest in a cross build).
  cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${directory}" NORMALIZE ours)
  if(NOT ours)
    return()
  endif()
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      taz_strict_warnings(${target})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    taz_strict_warnings_below(${subdirectory})
  endforeach()
endfunction()
