# Translation catalogues: the Qt Linguist sources in resources/translations
# (voltsmith_<language>.ts, kept up to date by scripts/update-translations.sh) are
# compiled with lrelease into the .qm files that the program loads at start-up from
# the "translations" folder beside its executable.
#
#   voltsmith_add_translations(<output-dir>)
#
# creates one custom command per language producing <output-dir>/voltsmith_<language>.qm
# and the target `translations` (part of ALL) that depends on every .qm file. It sets
# VOLTSMITH_TRANSLATIONS_DIR (the output folder) and VOLTSMITH_LANGUAGES in the
# caller's scope for the tests.

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# Add a language here once its catalogue exists (scripts/update-translations.sh xx).
set(VOLTSMITH_LANGUAGES hu de)

function(voltsmith_add_translations OUTPUT_DIR)
    set(_ts_dir "${CMAKE_SOURCE_DIR}/resources/translations")

    set(_ts_files "")
    set(_qm_files "")
    foreach(_language IN LISTS VOLTSMITH_LANGUAGES)
        set(_ts "${_ts_dir}/voltsmith_${_language}.ts")
        set(_qm "${OUTPUT_DIR}/voltsmith_${_language}.qm")
        # Only finished entries go into the .qm: a text that is new or changed in the
        # code shows in English until its translator has checked it.
        add_custom_command(
            OUTPUT "${_qm}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${OUTPUT_DIR}"
            COMMAND Qt6::lrelease -silent -nounfinished "${_ts}" -qm "${_qm}"
            DEPENDS "${_ts}"
            COMMENT "Compiling translation voltsmith_${_language}.qm"
            VERBATIM)
        list(APPEND _ts_files "${_ts}")
        list(APPEND _qm_files "${_qm}")
    endforeach()

    add_custom_target(translations ALL DEPENDS ${_qm_files} SOURCES ${_ts_files})
    set(VOLTSMITH_TRANSLATIONS_DIR "${OUTPUT_DIR}" PARENT_SCOPE)
endfunction()
