# The program and its assets go into one folder, which can be moved; bin holds only a link to it.
set(home lib/kerbside)
install(TARGETS kerbside DESTINATION ${home})
install(CODE "set(assets \"${PROJECT_BINARY_DIR}/assets\")\nset(home ${home})")
install(CODE [[
    # Some of the build's asset folders are links into the sources.
    file(GLOB folders RELATIVE "${assets}" "${assets}/*")
    foreach(folder IN LISTS folders)
        if(IS_DIRECTORY "${assets}/${folder}")
            file(REAL_PATH "${assets}/${folder}" source)
            file(INSTALL "${source}/" DESTINATION "${CMAKE_INSTALL_PREFIX}/${home}/assets/${folder}"
                MESSAGE_NEVER)
        endif()
    endforeach()
]])

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/launcher)
file(CREATE_LINK ../${home}/kerbside ${PROJECT_BINARY_DIR}/launcher/kerbside SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/launcher/kerbside DESTINATION bin)
