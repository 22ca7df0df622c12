# `cmake --install build --prefix <prefix>` installs the program for every user of the machine:
#   <prefix>/lib/tamble/            the program folder: tamble, Resources/, lang/ (read-only)
#   <prefix>/bin/tamble             a link to the program
#   <prefix>/share/applications/    the desktop entry, which opens .tb project files
#   <prefix>/share/mime/packages/   the project file type
#   <prefix>/share/icons/hicolor/   the program icon
#   <prefix>/share/metainfo/        the AppStream description software centres show
#   <prefix>/share/man/man1/        the manual page tamble(1)
# Each user's own files then live in that user's XDG folders (see TbStartup).

set(TAMBLE_INSTALL_DIR "lib/tamble")

install(TARGETS tamble RUNTIME DESTINATION "${TAMBLE_INSTALL_DIR}")
install(DIRECTORY "${TAMBLE_PROGRAM_DIR}/Resources" DESTINATION "${TAMBLE_INSTALL_DIR}")
install(DIRECTORY "${TAMBLE_PROGRAM_DIR}/lang" DESTINATION "${TAMBLE_INSTALL_DIR}"
    FILES_MATCHING PATTERN "tambler_*.qm")
install(FILES "${PROJECT_SOURCE_DIR}/resources/desktop/tamble.xml"
    DESTINATION share/mime/packages)
install(DIRECTORY "${TAMBLE_PROGRAM_DIR}/Resources/icons/hicolor" DESTINATION share/icons)
install(FILES "${PROJECT_SOURCE_DIR}/resources/metainfo/org.example.tamble.metainfo.xml"
    DESTINATION share/metainfo)
install(FILES "${PROJECT_SOURCE_DIR}/resources/man/tamble.1" DESTINATION share/man/man1)

install(CODE "set(TAMBLE_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/resources/desktop/tamble.desktop.in\")")
# The prefix is known only when installing (--prefix), so the link and the desktop entry's
# command are made then. DESTDIR stages a package: the command names the final place.
install(CODE [[
    set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    file(MAKE_DIRECTORY "${root}/bin")
    file(CREATE_LINK "../lib/tamble/tamble" "${root}/bin/tamble" SYMBOLIC)

    # Written as a desktop entry's Exec wants it: quoted only when a character calls for
    # it, so that any prefix reaches the program whole.
    set(program "${CMAKE_INSTALL_PREFIX}/lib/tamble/tamble")
    string(REPLACE "%" "%%" program "${program}")
    if(program MATCHES "[^-A-Za-z0-9_./+,:@=%]")
        string(REPLACE "\\" "\\\\" program "${program}")
        foreach(c "\"" "`" "$")
            string(REPLACE "${c}" "\\${c}" program "${program}")
        endforeach()
        set(program "\"${program}\"")
    endif()
    string(REPLACE "\\" "\\\\" program "${program}")
    file(READ "${TAMBLE_DESKTOP_TEMPLATE}" entry)
    string(REPLACE "@TAMBLE_EXEC@" "${program} %f" entry "${entry}")
    file(WRITE "${root}/share/applications/tamble.desktop" "${entry}")
    message(STATUS "Installing: ${root}/share/applications/tamble.desktop")

    # A packaged install leaves the caches to the package manager's triggers.
    if("$ENV{DESTDIR}" STREQUAL "")
        find_program(update_mime update-mime-database)
        if(update_mime)
            execute_process(COMMAND "${update_mime}" "${root}/share/mime")
        endif()
        find_program(update_desktop update-desktop-database)
        if(update_desktop)
            execute_process(COMMAND "${update_desktop}" "${root}/share/applications")
        endif()
    endif()
]])
