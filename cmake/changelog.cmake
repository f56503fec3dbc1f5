# CHANGELOG.md is the one record of the releases; the AppStream metadata's
# <releases> and debian/changelog are written from it. Its form:
#
#   ## 1.2 (2026-12-25)
#
#   - One change, in the words users read; a long item goes on
#     on lines indented by two blanks (no semicolons or square brackets:
#     CMake would split the text there).
#
# Included by CMake, it gives taz_appstream_releases(). Run as a script it
# writes the Debian changelog:
#   cmake -DOUTPUT=debian/changelog -P cmake/changelog.cmake
#
# The Debian package of a release is VERSION-REVISION (1.2-1): its upstream
# tarball is the release's source, and the revision counts the packagings of
# that source. Only the package has the revision: the program, its files and
# the AppStream metadata name the release (1.2, shown as "1.02").

# Reads the releases of `file`: taz_releases (the versions, newest first),
# and taz_release_<version>_date and taz_release_<version>_items (a list).
macro(taz_read_changelog file)
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    # An edit of the changelog configures again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  endif()
  file(READ ${file} taz_changelog_text)
  string(FIND "${taz_changelog_text}" ";" taz_semicolon)
  string(FIND "${taz_changelog_text}" "[" taz_open_bracket)
  string(FIND "${taz_changelog_text}" "]" taz_close_bracket)
  if(NOT taz_semicolon EQUAL -1 OR NOT taz_open_bracket EQUAL -1 OR NOT taz_close_bracket EQUAL -1)
    message(FATAL_ERROR "${file}: no semicolons or square brackets, please")
  endif()
  file(STRINGS ${file} taz_changelog_lines ENCODING UTF-8)
  set(taz_releases)
  set(taz_version "")
  set(taz_item "")
  foreach(line IN LISTS taz_changelog_lines)
    if(line MATCHES "^## ([0-9]+\\.[0-9]+(\\.[0-9]+)?) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
      if(NOT taz_item STREQUAL "")
        list(APPEND taz_release_${taz_version}_items "${taz_item}")
      endif()
      set(taz_item "")
      set(taz_version ${CMAKE_MATCH_1})
      list(APPEND taz_releases ${taz_version})
      set(taz_release_${taz_version}_date ${CMAKE_MATCH_3})
      set(taz_release_${taz_version}_items)
    elseif(line MATCHES "^## ")
      message(FATAL_ERROR "${file}: a release heading is \"## VERSION (YYYY-MM-DD)\": ${line}")
    elseif(NOT taz_version STREQUAL "" AND line MATCHES "^- (.*)$")
      if(NOT taz_item STREQUAL "")
        list(APPEND taz_release_${taz_version}_items "${taz_item}")
      endif()
      set(taz_item "${CMAKE_MATCH_1}")
    elseif(NOT taz_item STREQUAL "" AND line MATCHES "^  +(.*)$")
      string(APPEND taz_item " ${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT taz_item STREQUAL "")
    list(APPEND taz_release_${taz_version}_items "${taz_item}")
  endif()
  if(NOT taz_releases)
    message(FATAL_ERROR "${file} names no release")
  endif()
  foreach(taz_version IN LISTS taz_releases)
    if(NOT taz_release_${taz_version}_items)
      message(FATAL_ERROR "${file}: release ${taz_version} lists no change")
    endif()
  endforeach()
endmacro()

function(taz_xml_text out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The <releases> element of the AppStream metadata, indented for it. The
# newest release must be the project's version.
function(taz_appstream_releases file out)
  taz_read_changelog(${file})
  list(GET taz_releases 0 newest)
  if(DEFINED PROJECT_VERSION AND NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${file}: the newest release is ${newest}, the project is ${PROJECT_VERSION}")
  endif()
  set(xml "<releases>\n")
  foreach(version IN LISTS taz_releases)
    string(APPEND xml "    <release version=\"${version}\" date=\"${taz_release_${version}_date}\">\n"
      "      <description>\n        <ul>\n")
    foreach(item IN LISTS taz_release_${version}_items)
      taz_xml_text(item "${item}")
      string(APPEND xml "          <li>${item}</li>\n")
    endforeach()
    string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
  endforeach()
  string(APPEND xml "  </releases>")
  set(${out} "${xml}" PARENT_SCOPE)
endfunction()

# "Fri, 25 Dec 2026" for 2026-12-25 (Zeller's congruence).
function(taz_rfc2822_day out date)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" date "${date}")
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  set(y ${year})
  set(m ${month})
  if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${day} + (13 * (${m} + 1)) / 5 + ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400) % 7")
  set(names Sat Sun Mon Tue Wed Thu Fri)
  list(GET names ${weekday} weekday_name)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)
  set(${out} "${weekday_name}, ${day} ${month_name} ${year}" PARENT_SCOPE)
endfunction()

# `text` as a Debian changelog item: "  * " and lines of at most 80 columns.
function(taz_debian_item out text)
  string(REPLACE " " ";" words "${text}")
  set(result "  *")
  set(line_length 3)
  foreach(word IN LISTS words)
    string(LENGTH "${word}" length)
    math(EXPR after "${line_length} + 1 + ${length}")
    if(after GREATER 80 AND line_length GREATER 4)
      string(APPEND result "\n    ${word}")
      math(EXPR line_length "4 + ${length}")
    else()
      string(APPEND result " ${word}")
      set(line_length ${after})
    endif()
  endforeach()
  set(${out} "${result}\n" PARENT_SCOPE)
endfunction()

# Every release is named with the revision of its package, 1 (a package
# with a revision lists only versions that have one). 1.0.2, and 1.2 at
# first, were built as native packages without a revision; 1.2-1 sorts
# above both.
set(taz_debian_revision 1)

# The Debian package's version of the release `version`: 1.2-1.
function(taz_debian_version out version)
  set(${out} ${version}-${taz_debian_revision} PARENT_SCOPE)
endfunction()

# The whole debian/changelog; the maintainer is debian/control's.
function(taz_debian_changelog file control out)
  taz_read_changelog(${file})
  file(STRINGS ${control} maintainer REGEX "^Maintainer: ")
  string(REGEX REPLACE "^Maintainer: " "" maintainer "${maintainer}")
  set(text "")
  foreach(version IN LISTS taz_releases)
    taz_debian_version(package_version ${version})
    string(APPEND text "tazmerin (${package_version}) unstable; urgency=medium\n\n")
    foreach(item IN LISTS taz_release_${version}_items)
      taz_debian_item(item "${item}")
      string(APPEND text "${item}")
    endforeach()
    taz_rfc2822_day(day ${taz_release_${version}_date})
    string(APPEND text "\n -- ${maintainer}  ${day} 12:00:00 +0000\n\n")
  endforeach()
  string(REGEX REPLACE "\n\n$" "\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT OUTPUT)
    message(FATAL_ERROR "usage: cmake -DOUTPUT=FILE -P changelog.cmake")
  endif()
  get_filename_component(source_dir ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
  taz_debian_changelog(${source_dir}/CHANGELOG.md ${source_dir}/debian/control text)
  file(WRITE ${OUTPUT} "${text}")
endif()
