# The programs look for "assets" beside themselves. Text that the game reads as it stands is linked
# there, so an edit shows without a build; the rest is baked.
set(KERBSIDE_BAKED_ASSETS "" CACHE PATH "Another build's assets folder, used instead of baking")
set(assets ${PROJECT_BINARY_DIR}/assets)

if(KERBSIDE_BAKED_ASSETS)
    file(CREATE_LINK ${KERBSIDE_BAKED_ASSETS} ${assets} SYMBOLIC)
    add_custom_target(assets)
else()
    file(MAKE_DIRECTORY ${assets}/fonts)
    foreach(folder animations data materials scenes templates)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${assets}/${folder} SYMBOLIC)
    endforeach()
    find_file(KERBSIDE_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
    configure_file(${KERBSIDE_FONT} ${assets}/fonts/Main.ttf COPYONLY)
    add_custom_target(bake_assets ALL bake ${PROJECT_SOURCE_DIR}/assets ${assets}
        COMMENT "Baking assets")
    add_custom_target(assets DEPENDS bake_assets)
endif()

foreach(program kerbside playtest author)
    if(TARGET ${program})
        add_dependencies(${program} assets)
    endif()
endforeach()
