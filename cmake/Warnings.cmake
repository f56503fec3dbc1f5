# Stricter warnings for the project's own code: the core libraries, the
# companion and the desktop program (not the tests, the benchmarks, the fuzz
# targets or the tools). With TAZ_WERROR (scripts/test.sh turns it on) they
# fail the build. Qt's and GoogleTest's headers come from imported targets,
# whose include directories CMake passes as system directories, so their
# warnings are not ours.
option(TAZ_WERROR "Treat warnings in the project's own code as errors" OFF)

set(TAZ_STRICT_WARNINGS -Wshadow -Wconversion -Wpedantic -Wold-style-cast)

set(taz_strict_targets taz_app taz_format taz_catalogue taz_settings taz_cli tazmerin-convert
  taz_catalogue_figures)
if(TAZ_BUILD_GUI)
  list(APPEND taz_strict_targets
    taz_ui taz_ui_windows taz_ui_startup taz_ui_command_line tazmerin taz_icon_pixels)
endif()

foreach(target IN LISTS taz_strict_targets)
  target_compile_options(${target} PRIVATE ${TAZ_STRICT_WARNINGS})
  if(TAZ_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endforeach()
