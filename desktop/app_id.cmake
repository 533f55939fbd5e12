# The application ID names the desktop entry, the icons and the AppStream metainfo, and is the
# app_id the program gives the desktop. Both freedesktop.org's desktop entry format and AppStream
# must take it: a reverse-DNS name of three parts or more, each a letter and then letters, digits
# or underscores (a hyphen is allowed by the one and warned of by the other).
function(rossiya_check_app_id id)
    set(part "[A-Za-z][A-Za-z0-9_]*")
    string(LENGTH "${id}" length)
    if(NOT id MATCHES "^${part}\\.${part}(\\.${part})+$" OR length GREATER 255)
        message(FATAL_ERROR "ROSSIYA_APP_ID \"${id}\" is no reverse-DNS name such as "
            "org.example.rossiya: three parts or more, each a letter and then letters, digits or "
            "underscores, 255 characters at most")
    endif()
endfunction()
