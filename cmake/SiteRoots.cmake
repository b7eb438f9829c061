# The web sites the program links to. Every address it opens is a site root
# followed by a fixed path; a site root is the scheme and host of a site (a port
# allowed), plain HTTP, with no path and no trailing "/". A root that breaks this
# would make addresses such as <root>/brasswork/brasswork, so configuring stops.
#
#   voltsmith_site_root_problem(<value> <out-var>)
#
# sets <out-var> to what is wrong with <value> as a site root, or to "" when it is
# one. Included in a project, the file also declares the cache variables
# VOLTSMITH_AUTHOR_SITE, VOLTSMITH_FAMILY_SITE and VOLTSMITH_FACEBOOK_SITE, checks
# them, and sets VOLTSMITH_DEFAULT_SITES to ON when all three keep their defaults.

function(voltsmith_site_root_problem VALUE OUT_VAR)
    set(_problem "")
    if(NOT VALUE MATCHES "^http://")
        set(_problem "must start with http:// (the program uses plain HTTP)")
    elseif(VALUE MATCHES "/$")
        set(_problem "must not end in \"/\"")
    elseif(NOT VALUE MATCHES "^http://[^/?#]+$")
        set(_problem "must not carry a path, query or fragment (the program adds its own paths)")
    elseif(NOT VALUE MATCHES "^http://[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]+)?$")
        set(_problem "must be a host name, optionally with a port")
    endif()
    set(${OUT_VAR} "${_problem}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    return()
endif()

set(_voltsmith_sites
    AUTHOR "http://orvik.example.net" "Root of the author's web site (version document, bug report page), may carry a port"
    FAMILY "http://brasswork.example.net" "Root of the Brasswork program family's web site"
    FACEBOOK "http://facebook.example.net" "Root of the Facebook web site (the program adds /brasswork)")
set(VOLTSMITH_DEFAULT_SITES ON)
while(_voltsmith_sites)
    list(POP_FRONT _voltsmith_sites _name _default _help)
    set(VOLTSMITH_${_name}_SITE "${_default}" CACHE STRING "${_help}")
    voltsmith_site_root_problem("${VOLTSMITH_${_name}_SITE}" _problem)
    if(_problem)
        message(FATAL_ERROR "VOLTSMITH_${_name}_SITE is \"${VOLTSMITH_${_name}_SITE}\": a site root ${_problem}, "
                            "e.g. \"${_default}\".")
    endif()
    if(NOT VOLTSMITH_${_name}_SITE STREQUAL _default)
        set(VOLTSMITH_DEFAULT_SITES OFF)
    endif()
endwhile()
