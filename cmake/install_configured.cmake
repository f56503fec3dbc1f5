# Run by `cmake --install` for each file that names installed places: fills
# in the prefix the installation goes to (which --prefix may change after
# configuring), optionally compresses the result, and installs it.
#   TAZ_TEMPLATE      the file with @VAR@ left in it for each of TAZ_PATHS
#   TAZ_PATHS         VAR=PATH pairs, PATH relative to the prefix or absolute
#   TAZ_DESTINATION   the folder, relative to the prefix or absolute
#   TAZ_GZIP          ON to install it compressed as NAME.gz
#   TAZ_WORK_DIR      where the filled-in file is written first
function(taz_full_path out path)
  if(IS_ABSOLUTE "${path}")
    set(${out} "${path}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${path}" PARENT_SCOPE)
  endif()
endfunction()

foreach(pair IN LISTS TAZ_PATHS)
  string(REGEX MATCH "^([A-Z_]+)=(.*)$" pair "${pair}")
  taz_full_path(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
taz_full_path(destination "${TAZ_DESTINATION}")
get_filename_component(name "${TAZ_TEMPLATE}" NAME)
string(REGEX REPLACE "\\.in$" "" name "${name}")
set(work "${TAZ_WORK_DIR}/${name}")
configure_file("${TAZ_TEMPLATE}" "${work}" @ONLY)
if(TAZ_GZIP)
  # -n keeps the build's time stamp out of the archive.
  execute_process(COMMAND gzip -9nc "${work}" OUTPUT_FILE "${work}.gz" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${work} failed")
  endif()
  set(work "${work}.gz")
endif()
file(INSTALL "${work}" DESTINATION "${destination}"
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
