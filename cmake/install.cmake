# Installing the game: the program, its data, the desktop entry, icons, metainfo and man page,
# and the Debian package CPack makes of them.
include(GNUInstallDirs)

set(LEAFROAD_HOMEPAGE "https://leafroad.example.org" CACHE STRING
    "the project's web page, named in the AppStream metainfo")

# The icons are drawn from the hero's pixel art at build time, so they follow its changes.
file(GLOB make_icons_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/make_icons/*.cpp)
add_executable(make_icons ${make_icons_srcs})
target_link_libraries(make_icons PRIVATE leafroad_engine leafroad_sdl)
target_compile_definitions(make_icons PRIVATE ${source_data_defs})
set(icon_sizes 16 32 48 64 128 192 256 512)
set(icon_files)
foreach(size ${icon_sizes})
  list(APPEND icon_files ${CMAKE_BINARY_DIR}/icons/${size}x${size}/leafroad.png)
endforeach()
file(GLOB hero_pixels ${CMAKE_SOURCE_DIR}/assets/sprites/hero_body.txt
     ${CMAKE_SOURCE_DIR}/assets/sprites/cloth_*.txt ${CMAKE_SOURCE_DIR}/assets/sprites/hair_*.txt)
add_custom_command(OUTPUT ${icon_files}
  COMMAND make_icons ${CMAKE_BINARY_DIR}/icons ${CMAKE_SOURCE_DIR}/assets
  DEPENDS make_icons ${hero_pixels}
  COMMENT "Drawing the desktop icons")
add_custom_target(icons ALL DEPENDS ${icon_files})

configure_file(${CMAKE_SOURCE_DIR}/dist/linux/io.leafroad.Leafroad.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/io.leafroad.Leafroad.metainfo.xml @ONLY)

# The man page is the program's own --help, so it cannot fall behind the options.
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(man_page ${CMAKE_BINARY_DIR}/leafroad.6)
  add_custom_command(OUTPUT ${man_page}
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
            ${HELP2MAN} --no-info --section=6 --version-string=${PROJECT_VERSION}
            "--name=a 2D action roguelite with Chinese text" --output=${man_page}
            $<TARGET_FILE:leafroad>
    DEPENDS leafroad
    COMMENT "Writing the man page from --help")
  add_custom_target(manpage ALL DEPENDS ${man_page})
  install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(WARNING "help2man is not installed, so no man page is built "
                  "(sudo apt-get install help2man)")
endif()

install(TARGETS leafroad RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program finds this folder as ../share/leafroad beside itself.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/config
        DESTINATION ${CMAKE_INSTALL_DATADIR}/leafroad)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/dist/linux/io.leafroad.Leafroad.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/io.leafroad.Leafroad.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${icon_sizes})
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/leafroad.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# cpack -G DEB in the build folder makes leafroad_VERSION_ARCH.deb. The libraries it needs are
# worked out by dpkg-shlibdeps from the program itself; only the fonts, which no binary links,
# are named here.
set(CPACK_PACKAGE_NAME leafroad)
set(CPACK_PACKAGE_VENDOR "The leafroad developers")
set(CPACK_PACKAGE_CONTACT "The leafroad developers <maintainers@users.noreply.c-seed-9cbc350c.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D action roguelite with Chinese text")
# One string: a CMake list here would reach the control file with its separators.
set(CPACK_PACKAGE_DESCRIPTION
    "A hero runs a scrolling road through numbered levels and fights waves and bosses on its own, while the player picks talents, buys skills, opens chests and wears rolled equipment.")
# The build keeps its debugging symbols; the package does not need them.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${LEAFROAD_HOMEPAGE})
include(CPack)
