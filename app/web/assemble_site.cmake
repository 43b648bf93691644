# Copies the page's files and icons next to orvandel.js and orvandel.wasm,
# writes the manifest, then the service worker with every file of the site and
# a digest of them all. Run by app/web/CMakeLists.txt with SITE, SOURCES,
# TEMPLATES, PROJECT_VERSION and PROJECT_DESCRIPTION set.
file(COPY ${SOURCES} DESTINATION ${SITE})
configure_file(${TEMPLATES}/manifest.webmanifest.in ${SITE}/manifest.webmanifest @ONLY)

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
