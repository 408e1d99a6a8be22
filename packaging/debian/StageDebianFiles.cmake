# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack in the staged tree, before the Debian package is made of it: what Debian wants
# of a package beyond the program's own install rules.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc_folder ${staged}/share/doc/${CPACK_PACKAGE_NAME})
set(file_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

if(NOT IS_DIRECTORY ${staged}/bin)
    message(FATAL_ERROR "No staged tree at ${staged}")
endif()

# Stripped as dh_strip does: the symbols, and the sections that no one reads.
file(GLOB programs ${staged}/bin/* ${staged}/libexec/vantorel/*)
execute_process(
    COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded ${programs}
    COMMAND_ERROR_IS_FATAL ANY)

# A version without a changelog entry of its own is an oversight; the top entry must name it.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog top_entry LIMIT_COUNT 1)
if(NOT top_entry MATCHES "^${CPACK_PACKAGE_NAME} \\(${CPACK_PACKAGE_VERSION}\\) ")
    message(FATAL_ERROR
        "packaging/debian/changelog has no entry for ${CPACK_PACKAGE_VERSION} at its top")
endif()

file(MAKE_DIRECTORY ${doc_folder} ${staged}/share/lintian/overrides)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${doc_folder}/copyright @ONLY)
file(COPY_FILE ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
     ${staged}/share/lintian/overrides/${CPACK_PACKAGE_NAME})
# A native package's changelog is changelog.gz. Debian compresses with -9n: no name or time
# in the header, so the same file packs the same.
file(COPY_FILE ${CMAKE_CURRENT_LIST_DIR}/changelog ${doc_folder}/changelog)
set(man_page ${staged}/share/man/man1/${CPACK_PACKAGE_NAME}.1)
foreach(file ${doc_folder}/changelog ${man_page})
    file(REMOVE ${file}.gz)
    execute_process(COMMAND gzip -9n ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(CHMOD ${doc_folder}/copyright ${doc_folder}/changelog.gz ${man_page}.gz
     ${staged}/share/lintian/overrides/${CPACK_PACKAGE_NAME}
     PERMISSIONS ${file_mode})
