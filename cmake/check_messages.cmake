# Fails when a marked message of the sources has no French translation in po/fr.po (or only a
# fuzzy one): run as a test from the build tree.
#   cmake -DSOURCE_DIR=... -DWORK=... -DXGETTEXT=... -DMSGCMP=... -DOPTIONS=... -DSOURCES=... -P
separate_arguments(OPTIONS)
separate_arguments(SOURCES)
execute_process(
  COMMAND ${XGETTEXT} ${OPTIONS} --output=${WORK}/extracted.pot ${SOURCES}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE extracted)
if(NOT extracted EQUAL 0)
  message(FATAL_ERROR "xgettext failed")
endif()
file(GLOB po_files ${SOURCE_DIR}/po/*.po)
foreach(po ${po_files})
  execute_process(COMMAND ${MSGCMP} ${po} ${WORK}/extracted.pot RESULT_VARIABLE compared)
  if(NOT compared EQUAL 0)
    message(FATAL_ERROR "${po} lacks translations: run the update-messages target and translate")
  endif()
endforeach()
