# Which site roots configuring accepts: cmake -P check_site_roots.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/SiteRoots.cmake")

set(accepted
    "http://orvik.example.net"
    "http://brasswork.example.net"
    "http://facebook.example.net"
    "http://127.0.0.1:8080"
    "http://localhost")
set(refused
    "https://facebook.example.net"
    "https://facebook.example.net/brasswork"
    "http://facebook.example.net/brasswork"
    "http://facebook.example.net/"
    "http://example.net?x=1"
    "http://example.net#top"
    "facebook.example.net"
    "http://"
    "http://user@example.net"
    "")

set(failures 0)
foreach(root IN LISTS accepted)
    voltsmith_site_root_problem("${root}" problem)
    if(problem)
        message(SEND_ERROR "refused \"${root}\": ${problem}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
foreach(root IN LISTS refused)
    voltsmith_site_root_problem("${root}" problem)
    if(NOT problem)
        message(SEND_ERROR "accepted \"${root}\"")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures} site roots judged wrongly")
endif()
message(STATUS "site roots judged rightly")
