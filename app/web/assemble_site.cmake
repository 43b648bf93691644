# Copies the page's files and icons next to orvandel.js and orvandel.wasm,
# writes the start-up window into index.html, joins the page's scripts into
# page.js, writes the manifest, then the service worker with every file of
# the site and its digest. Run by app/web/CMakeLists.txt with SITE, SOURCES,
# SCRIPTS, TEMPLATES, PROJECT_VERSION, PROJECT_DESCRIPTION, NODE, PRERENDER,
# COMPACT and NODE_MODULE set.
file(COPY ${SOURCES} DESTINATION ${SITE})
configure_file(${TEMPLATES}/manifest.webmanifest.in ${SITE}/manifest.webmanifest @ONLY)

# The binding's scripts without the page's start-up, which node has no page for.
set(view_scripts ${SCRIPTS})
list(FILTER view_scripts EXCLUDE REGEX "/start\\.js$")
execute_process(COMMAND ${NODE} ${PRERENDER} ${NODE_MODULE} ${SITE}/index.html ${view_scripts}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not write the start-up window into index.html")
endif()

# One script, as one file costs the page one request, each in one function so
# that none of their names reaches the page's global scope.
set(page "\"use strict\";\n(function () {\n")
foreach(script ${SCRIPTS})
  file(READ ${script} text)
  string(APPEND page "${text}")
endforeach()
string(APPEND page "})();\n")
file(WRITE ${SITE}/page.js "${page}")
# Without the sources' comments and indentation: a third of the gzipped script.
execute_process(COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${NODE} ${COMPACT} ${SITE}/page.js
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not compact page.js")
endif()

file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests "")
set(listed "")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  if(listed)
    string(APPEND listed ", ")
  endif()
  string(APPEND listed "\"${file}\": \"${digest}\"")
endforeach()
string(SHA256 SITE_DIGEST "${digests}")
string(SUBSTRING ${SITE_DIGEST} 0 12 SITE_DIGEST)
set(SITE_FILES ${listed})
configure_file(${TEMPLATES}/sw.js.in ${SITE}/sw.js @ONLY)
