# Copies the page's files and icons next to orvandel.js and orvandel.wasm,
# joins the page's scripts into page.js, writes the manifest, then the service
# worker with every file of the site and a digest of them all. Run by
# app/web/CMakeLists.txt with SITE, SOURCES, SCRIPTS, TEMPLATES,
# PROJECT_VERSION and PROJECT_DESCRIPTION set.
file(COPY ${SOURCES} DESTINATION ${SITE})
configure_file(${TEMPLATES}/manifest.webmanifest.in ${SITE}/manifest.webmanifest @ONLY)

# One script, as one file costs the page one request, each in one function so
# that none of their names reaches the page's global scope.
set(page "\"use strict\";\n(function () {\n")
foreach(script ${SCRIPTS})
  file(READ ${script} text)
  string(APPEND page "${text}")
endforeach()
string(APPEND page "})();\n")
file(WRITE ${SITE}/page.js "${page}")

file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests "")
set(listed "\"./\"")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND listed ", \"${file}\"")
endforeach()
string(SHA256 SITE_DIGEST "${digests}")
string(SUBSTRING ${SITE_DIGEST} 0 12 SITE_DIGEST)
set(SITE_FILES ${listed})
configure_file(${TEMPLATES}/sw.js.in ${SITE}/sw.js @ONLY)
