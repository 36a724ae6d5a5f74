# The libraries of the web build, made for WebAssembly by scripts/web.sh into one prefix
# (LEAFROAD_WEB_PREFIX); the header-only ones are copied there from the desktop's packages.
set(LEAFROAD_WEB_PREFIX "" CACHE PATH "where scripts/web.sh installed the web build's libraries")
if(NOT EXISTS "${LEAFROAD_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no web libraries in \"${LEAFROAD_WEB_PREFIX}\"; build with ./scripts/web.sh")
endif()
set(RAPIDJSON_INCLUDE_DIRS ${LEAFROAD_WEB_PREFIX}/include)
target_include_directories(leafroad_sqlite SYSTEM INTERFACE ${LEAFROAD_WEB_PREFIX}/include)
target_link_libraries(leafroad_sqlite INTERFACE ${LEAFROAD_WEB_PREFIX}/lib/libsqlite3.a)
target_include_directories(leafroad_sdl SYSTEM INTERFACE ${LEAFROAD_WEB_PREFIX}/include
                           ${LEAFROAD_WEB_PREFIX}/include/SDL2)
foreach(lib SDL2_ttf SDL2_image SDL2_mixer freetype SDL2)
  target_link_libraries(leafroad_sdl INTERFACE ${LEAFROAD_WEB_PREFIX}/lib/lib${lib}.a)
endforeach()

# C++ exceptions are on (emcc leaves them out by default); the readers throw at the edges.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
