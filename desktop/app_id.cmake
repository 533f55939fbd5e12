# The program's reverse-DNS name, which the desktop entry, the icon and the AppStream metainfo
# share: the site address the build fixes, without "www.", its labels reversed, then the program's
# name. www.example.org gives org.example.Rossiya.
function(rossiya_app_id site_address result)
    string(REGEX REPLACE "^www\\." "" domain "${site_address}")
    string(REPLACE "-" "_" domain "${domain}")
    string(REPLACE "." ";" labels "${domain}")
    list(REVERSE labels)
    list(JOIN labels "." reversed)
    set(${result} "${reversed}.${PROJECT_NAME}" PARENT_SCOPE)
endfunction()
