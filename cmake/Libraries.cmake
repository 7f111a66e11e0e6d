find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Makes Lib::NAME from pkg-config modules. HEADERS matches the library's includes, which are allowed
# only in the folders that link it.
function(kerbside_import name headers)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    # Some modules ask to compile with -pthread or -D_REENTRANT. Both only define _REENTRANT, which
    # the C library has long ignored, and which would keep the precompiled header from being used.
    get_target_property(options PkgConfig::${name} INTERFACE_COMPILE_OPTIONS)
    if(options)
        list(REMOVE_ITEM options -pthread -D_REENTRANT)
        set_property(TARGET PkgConfig::${name} PROPERTY INTERFACE_COMPILE_OPTIONS "${options}")
    endif()
    add_library(Lib::${name} ALIAS PkgConfig::${name})
    set_property(GLOBAL APPEND PROPERTY KERBSIDE_LIBRARIES ${name})
    set_property(GLOBAL PROPERTY KERBSIDE_HEADERS_${name} "${headers}")
endfunction()

kerbside_import(Bullet "bullet/|bt[A-Z]|Bullet|LinearMath/" bullet)
kerbside_import(Crypto "openssl/" libcrypto)
kerbside_import(Curl "curl/" libcurl)
kerbside_import(FFmpeg "libav|libsw" libavformat libavcodec libavutil libswscale libswresample)
kerbside_import(GL "GLES|EGL/|GL/" glesv2)
kerbside_import(OpenAL "AL/" openal)
kerbside_import(SDL "SDL" sdl2)
kerbside_import(SQLite "sqlite3" sqlite3)
kerbside_import(Stb "stb" stb)
kerbside_import(Svg "librsvg/|cairo|pango|fontconfig/" librsvg-2.0 fontconfig)
kerbside_import(Yaml "yaml-cpp/" yaml-cpp)

# The engine loads FFmpeg when it first plays a video; see engine/video/Libav.h.
set_property(TARGET PkgConfig::FFmpeg PROPERTY INTERFACE_LINK_LIBRARIES ${CMAKE_DL_LIBS})

find_package(fmt REQUIRED)
