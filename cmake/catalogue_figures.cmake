# Documents that state the catalogue's size or show its dimensions take those
# figures from the unit table when the project is built. A template names
# them as @TAZ_CATALOGUE_...@ (data/figures/catalogue_figures.cpp lists the
# names); configure_file fills in the other names as before and leaves these
# for the build step to fill in.
include_guard(GLOBAL)

# taz_keep_catalogue_figures(TEMPLATE): defines each catalogue name in
# TEMPLATE as itself in the calling scope, so that configure_file keeps it.
macro(taz_keep_catalogue_figures template)
  file(READ "${template}" _taz_figures_text)
  string(REGEX MATCHALL "@TAZ_CATALOGUE_[A-Z0-9_]+@" _taz_figures_names "${_taz_figures_text}")
  foreach(_taz_figures_name IN LISTS _taz_figures_names)
    string(REGEX REPLACE "^@(.*)@$" "\\1" _taz_figures_variable "${_taz_figures_name}")
    set(${_taz_figures_variable} "${_taz_figures_name}")
  endforeach()
endmacro()

# taz_fill_catalogue_figures(INPUT OUTPUT): a build step writing OUTPUT, which
# is INPUT with the catalogue's figures filled in. A target of the calling
# directory must depend on OUTPUT.
function(taz_fill_catalogue_figures input output)
  get_filename_component(name "${output}" NAME)
  add_custom_command(
    OUTPUT ${output}
    COMMAND taz_catalogue_figures ${input} ${output}
    DEPENDS taz_catalogue_figures ${input}
    COMMENT "Filling in the catalogue's figures in ${name}"
    VERBATIM)
endfunction()
