# Circuit diagrams shown next to each calculation module.
#
# The diagrams are kept as SVG sources in resources/figures and rasterised to
# PNG at build time by the small render_figure tool (QSvgRenderer, offscreen;
# libpng writes them, unfiltered, for a quick read at start-up).
#
#   voltsmith_add_figures(<output-dir>)
#
# creates the executable target `render_figure`, one custom command per
# diagram producing <output-dir>/module_NN.png (1200 px wide: sharp on screen and on the printed page) and the target
# `figures` (part of ALL) that depends on every PNG. Qt6 Gui and Svg must have
# been found by the caller.

function(voltsmith_add_figures OUTPUT_DIR)
    set(_figure_source_dir "${CMAKE_SOURCE_DIR}/resources/figures")
    set(_figure_width 1200)

    add_executable(render_figure "${CMAKE_SOURCE_DIR}/src/tools/render_figure.cpp")
    find_package(PNG REQUIRED)
    target_link_libraries(render_figure PRIVATE Qt6::Gui Qt6::Svg PNG::PNG)
    # A build tool only: keep it out of the application's output directory.
    set_target_properties(render_figure PROPERTIES
        AUTOMOC OFF
        AUTOUIC OFF
        AUTORCC OFF
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools")

    file(MAKE_DIRECTORY "${OUTPUT_DIR}")

    set(_figure_outputs "")
    foreach(_index RANGE 1 11)
        if(_index LESS 10)
            set(_name "module_0${_index}")
        else()
            set(_name "module_${_index}")
        endif()
        set(_svg "${_figure_source_dir}/${_name}.svg")
        set(_png "${OUTPUT_DIR}/${_name}.png")

        add_custom_command(
            OUTPUT "${_png}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${OUTPUT_DIR}"
            COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen
                    "$<TARGET_FILE:render_figure>" "${_svg}" "${_png}" ${_figure_width}
            DEPENDS "${_svg}" render_figure
            COMMENT "Rendering figure ${_name}.png"
            VERBATIM)
        list(APPEND _figure_outputs "${_png}")
    endforeach()

    add_custom_target(figures ALL DEPENDS ${_figure_outputs})
endfunction()
