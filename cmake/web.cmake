# The web build (emcmake, through scripts/web.sh): the page's program with its bundled data,
# and the command-line program under node for seeded headless runs. No tests, benchmarks or
# tools: those are the desktop's.
set(LEAFROAD_WEB_FONTS "" CACHE PATH "the bundle's cut-down font (tools/web_font/web_font.py)")

file(GLOB_RECURSE app_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.cpp)
list(FILTER app_srcs EXCLUDE REGEX "/app/(main|browser_main)\\.cpp$")
add_library(leafroad_app STATIC ${app_srcs})
target_include_directories(leafroad_app PUBLIC ${LEAFROAD_WEB_PREFIX}/include)
target_link_libraries(leafroad_app PUBLIC leafroad_frontend)
target_compile_definitions(leafroad_app PRIVATE LEAFROAD_VERSION="${PROJECT_VERSION}")

set(web_link_options -O2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sTOTAL_STACK=1048576 -sMAX_WEBGL_VERSION=2)

# The page's program: leafroad.js, leafroad.wasm and leafroad.data, the bundle of the assets,
# the configuration and the font at the paths the game looks in.
add_executable(leafroad ${CMAKE_SOURCE_DIR}/app/browser_main.cpp)
target_link_libraries(leafroad PRIVATE leafroad_app)
target_link_options(leafroad PRIVATE ${web_link_options} -sENVIRONMENT=web -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_leafroad_storage_ready -sEXPORTED_RUNTIME_METHODS=ccall
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/page_library.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/config@/config"
  "SHELL:--preload-file ${LEAFROAD_WEB_FONTS}/cjk.ttf@/fonts/cjk.ttf")
# The bundle is packed when the program links, so a changed asset or configuration file links it
# again.
file(GLOB_RECURSE web_bundle CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*
  ${CMAKE_SOURCE_DIR}/config/*)
set_target_properties(leafroad PROPERTIES SUFFIX ".js"
  LINK_DEPENDS "${LEAFROAD_WEB_FONTS}/cjk.ttf;${CMAKE_SOURCE_DIR}/web/page_library.js;${web_bundle}")

# The command-line program under node, reading the files through node's own file system:
# `LEAFROAD_DATA_ROOT=. node build-web/wasm/leafroad-node.js --seed 1 --headless --frames 20000`.
add_executable(leafroad-node ${CMAKE_SOURCE_DIR}/app/main.cpp)
target_link_libraries(leafroad-node PRIVATE leafroad_app)
target_link_options(leafroad-node PRIVATE ${web_link_options} -sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0
  -sEXIT_RUNTIME=1 "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/node_env.js")
set_target_properties(leafroad-node PROPERTIES SUFFIX ".js")
target_compile_definitions(leafroad_engine PRIVATE
  LEAFROAD_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  LEAFROAD_BUILD_DIR="${CMAKE_BINARY_DIR}")

# The frame benchmarks built for WebAssembly, run under node beside the native ones by
# scripts/web-bench.sh.
foreach(name bench_world_tick bench_full_wave)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/bench/${name}.cpp)
  target_link_libraries(${name} PRIVATE leafroad_content ${LEAFROAD_WEB_PREFIX}/lib/libbenchmark.a)
  target_link_options(${name} PRIVATE ${web_link_options} -sENVIRONMENT=node -sNODERAWFS=1
    -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1 "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/node_env.js")
  set_target_properties(${name} PROPERTIES SUFFIX ".js")
endforeach()
