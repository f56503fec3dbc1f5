# Windows: the icon (made from the PNG icons with ImageMagick) and the
# version record that Explorer shows for each program.
# taz_windows_resources(VAR FILE_NAME DESCRIPTION) sets VAR to the resource
# script of the program FILE_NAME.
include_guard(GLOBAL)
enable_language(RC)
find_program(TAZ_IMAGEMAGICK_CONVERT convert REQUIRED)
set(taz_icon_sizes 16 32 48 64 128 256)
set(taz_icon_pngs)
foreach(size IN LISTS taz_icon_sizes)
  list(APPEND taz_icon_pngs
    ${PROJECT_SOURCE_DIR}/data/icons/hicolor/${size}x${size}/apps/${TAZ_DESKTOP_ID}.png)
endforeach()
set(TAZ_WINDOWS_ICON ${PROJECT_BINARY_DIR}/generated/tazmerin.ico CACHE INTERNAL "The programs' icon")
add_custom_command(OUTPUT ${TAZ_WINDOWS_ICON}
  COMMAND ${TAZ_IMAGEMAGICK_CONVERT} ${taz_icon_pngs} ${TAZ_WINDOWS_ICON}
  DEPENDS ${taz_icon_pngs}
  COMMENT "Windows icon")
add_custom_target(taz_windows_icon DEPENDS ${TAZ_WINDOWS_ICON})

function(taz_windows_resources var file_name description)
  set(TAZ_RC_FILE_NAME ${file_name})
  set(TAZ_RC_DESCRIPTION ${description})
  set(TAZ_RC_ICON ${TAZ_WINDOWS_ICON})
  set(script ${PROJECT_BINARY_DIR}/generated/${file_name}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program.rc.in ${script} @ONLY)
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS ${TAZ_WINDOWS_ICON})
  set(${var} ${script} PARENT_SCOPE)
endfunction()
