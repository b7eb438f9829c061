# Help pages opened by Help > Index (F1): help/<language>.html beside the program.
#
#   voltsmith_add_help(<output-dir>)
#
# copies every file under resources/help (pages, and any style sheet or picture
# they use, keeping sub-folders) into <output-dir> at build time, through the
# target `help_pages` (part of ALL). A page is copied again whenever its source
# changes; a file added to resources/help is picked up by the next build, as the
# list of files is re-read then. (The target cannot be called `help`: CMake
# reserves that name for the generators' own target list.)

function(voltsmith_add_help OUTPUT_DIR)
    set(_help_source_dir "${CMAKE_SOURCE_DIR}/resources/help")

    file(GLOB_RECURSE _help_files
        CONFIGURE_DEPENDS
        LIST_DIRECTORIES false
        RELATIVE "${_help_source_dir}"
        "${_help_source_dir}/*")
    list(SORT _help_files)

    set(_help_outputs "")
    foreach(_file IN LISTS _help_files)
        set(_source "${_help_source_dir}/${_file}")
        set(_copy "${OUTPUT_DIR}/${_file}")
        get_filename_component(_copy_dir "${_copy}" DIRECTORY)
        add_custom_command(
            OUTPUT "${_copy}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${_copy_dir}"
            COMMAND "${CMAKE_COMMAND}" -E copy "${_source}" "${_copy}"
            DEPENDS "${_source}"
            COMMENT "Copying help/${_file}"
            VERBATIM)
        list(APPEND _help_outputs "${_copy}")
    endforeach()

    add_custom_target(help_pages ALL DEPENDS ${_help_outputs})
endfunction()
