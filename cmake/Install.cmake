# Installs the program with its desktop entry, icons, man page, user's guide, bash completion and
# AppStream metainfo, and packages it for Debian.
include(GNUInstallDirs)

install(TARGETS lotto-analyzer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The desktop entry is named after the AppStream id, as the metainfo's launchable says.
install(FILES ${PROJECT_SOURCE_DIR}/resources/org.velmora.LottoAnalyzer.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/lotto-analyzer.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME lotto-analyzer)
install(FILES ${PROJECT_SOURCE_DIR}/resources/org.velmora.LottoAnalyzer.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The user's guide, which F1 shows, where the program finds it beside its own folder:
# share/velmora-lotto-analyzer, and the same place in the build tree.
set(guide_folder ${CMAKE_INSTALL_DATADIR}/velmora-lotto-analyzer)
configure_file(${PROJECT_SOURCE_DIR}/docs/guide.md ${PROJECT_BINARY_DIR}/share/velmora-lotto-analyzer/guide.md COPYONLY)
install(FILES ${PROJECT_SOURCE_DIR}/docs/guide.md DESTINATION ${guide_folder})
# The man page, compressed as Debian keeps them.
set(man_page ${PROJECT_BINARY_DIR}/lotto-analyzer.1.gz)
add_custom_command(OUTPUT ${man_page}
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/resources/lotto-analyzer.1 > ${man_page}
  DEPENDS ${PROJECT_SOURCE_DIR}/resources/lotto-analyzer.1 VERBATIM)
add_custom_target(man_page ALL DEPENDS ${man_page})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
set(icon_root ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icon.png
        DESTINATION ${icon_root}/32x32/apps RENAME velmora-lotto-analyzer.png)
foreach(size 16 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icon-${size}.png
          DESTINATION ${icon_root}/${size}x${size}/apps RENAME velmora-lotto-analyzer.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icon.svg
        DESTINATION ${icon_root}/scalable/apps RENAME velmora-lotto-analyzer.svg)

set(CPACK_PACKAGE_NAME velmora-lotto-analyzer)
set(CPACK_PACKAGE_VENDOR "Velmora Lotto Analyzer developers")
set(CPACK_PACKAGE_CONTACT "Velmora Lotto Analyzer developers <lotto-analyzer@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Analyzer for the results of the Velmora 'Lotto 6/44' lottery")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Qt libraries the program links, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
include(CPack)
