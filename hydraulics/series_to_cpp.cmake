# Turns the pipe series tables (hydraulics/series/*.csv) into C++ arrays, so
# that the program reads no file at run time and every build (native, MinGW,
# Emscripten) compiles the same numbers. Run by the build as
#   cmake -DSERIES_DIR=<folder> -DOUTPUT=<file.inc> -P series_to_cpp.cmake
#
# A table has header lines "key: value" (name, standard, source, roughness in
# mm, roughness source, us: yes|no, label: DN|NPS|outside x wall, unit: mm|in),
# then one row a size: "size, DN, outside, wall, inside". Lines starting with
# "#" are comments. Every row must state its inside diameter as exactly
# outside - 2 x wall, and the rows must grow in bore; the build stops with the
# file and line otherwise. Lengths become millimetre literals written exactly
# (an inch is 25.4 mm), so each is the double nearest the table's decimal.

cmake_minimum_required(VERSION 3.25)

# A decimal in the table's unit as an integer number of 0.0001 mm.
function(ten_thousandths_of_mm text unit where out)
  if(NOT text MATCHES "^([0-9]+)(\\.([0-9]+))?$")
    message(FATAL_ERROR "${where}: '${text}' is not a decimal number")
  endif()
  set(whole ${CMAKE_MATCH_1})
  set(fraction "${CMAKE_MATCH_3}")
  string(LENGTH "${fraction}" places)
  if(unit STREQUAL "mm")
    set(wanted 4)
  else()
    set(wanted 3) # thousandths of an inch, each 254 × 0.0001 mm
  endif()
  if(places GREATER wanted)
    message(FATAL_ERROR "${where}: '${text}' has more than ${wanted} decimals")
  endif()
  while(places LESS wanted)
    string(APPEND fraction "0")
    math(EXPR places "${places} + 1")
  endwhile()
  string(REGEX REPLACE "^0+([0-9])" "\\1" number "${whole}${fraction}")
  if(unit STREQUAL "in")
    math(EXPR number "${number} * 254")
  endif()
  set(${out} ${number} PARENT_SCOPE)
endfunction()

# 0.0001 mm units as a C++ literal in mm: 158750 -> 15.875, 150000 -> 15.0.
function(millimetre_literal units out)
  math(EXPR whole "${units} / 10000")
  math(EXPR rest "${units} % 10000")
  if(rest EQUAL 0)
    set(${out} "${whole}.0" PARENT_SCOPE)
    return()
  endif()
  string(LENGTH "${rest}" length)
  while(length LESS 4)
    string(PREPEND rest "0")
    math(EXPR length "${length} + 1")
  endwhile()
  string(REGEX REPLACE "0+$" "" rest "${rest}")
  set(${out} "${whole}.${rest}" PARENT_SCOPE)
endfunction()

function(cpp_string text out)
  string(REPLACE "${semicolon}" ";" text "${text}")
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

string(ASCII 1 semicolon)
set(keys name standard source roughness "roughness source" us label unit)

file(GLOB tables LIST_DIRECTORIES false "${SERIES_DIR}/*.csv")
list(SORT tables)
set(code "// Made by hydraulics/series_to_cpp.cmake from hydraulics/series/*.csv: edit those.\n")
foreach(table IN LISTS tables)
  get_filename_component(stem "${table}" NAME_WE)
  # Lines are read as a CMake list, so a ";" in the text stands aside as
  # character 1 until it is written out.
  file(READ "${table}" content)
  string(REPLACE ";" "${semicolon}" content "${content}")
  string(REPLACE "\r" "" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  foreach(key IN LISTS keys)
    string(REPLACE " " "_" id "${key}")
    unset("field_${id}")
  endforeach()
  set(rows "")
  set(lineNumber 0)
  set(lastInside -1)
  foreach(line IN LISTS lines)
    math(EXPR lineNumber "${lineNumber} + 1")
    set(where "${table}:${lineNumber}")
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    if(line MATCHES "^([a-z ]+): *(.*)$")
      set(key "${CMAKE_MATCH_1}")
      if(NOT key IN_LIST keys)
        message(FATAL_ERROR "${where}: unknown key '${key}'")
      endif()
      string(REPLACE " " "_" key "${key}")
      set("field_${key}" "${CMAKE_MATCH_2}")
      continue()
    endif()
    foreach(key IN LISTS keys)
      string(REPLACE " " "_" id "${key}")
      if(NOT DEFINED "field_${id}")
        message(FATAL_ERROR "${where}: the header lacks '${key}' before the first size")
      endif()
    endforeach()
    string(REPLACE "," ";" cells "${line}")
    list(LENGTH cells count)
    if(NOT count EQUAL 5)
      message(FATAL_ERROR "${where}: a size has 5 cells (size, DN, outside, wall, inside), this has ${count}")
    endif()
    set(values "")
    foreach(cell IN LISTS cells)
      string(STRIP "${cell}" cell)
      list(APPEND values "${cell}")
    endforeach()
    list(GET values 0 size)
    list(GET values 1 dn)
    if(NOT dn MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${where}: DN '${dn}' is not a whole number")
    endif()
    set(mm "")
    foreach(index 2 3 4)
      list(GET values ${index} cell)
      ten_thousandths_of_mm("${cell}" "${field_unit}" "${where}" units)
      list(APPEND mm ${units})
    endforeach()
    list(GET mm 0 outside)
    list(GET mm 1 wall)
    list(GET mm 2 inside)
    math(EXPR computed "${outside} - 2 * ${wall}")
    if(NOT computed EQUAL inside)
      message(FATAL_ERROR "${where}: the inside diameter is not outside - 2 x wall")
    endif()
    if(NOT inside GREATER lastInside)
      message(FATAL_ERROR "${where}: the sizes must grow in bore")
    endif()
    set(lastInside ${inside})
    millimetre_literal(${outside} outsideText)
    millimetre_literal(${wall} wallText)
    millimetre_literal(${inside} insideText)
    cpp_string("${size}" sizeText)
    string(APPEND rows "    {${sizeText}, ${dn}, ${outsideText}, ${wallText}, ${insideText}},\n")
  endforeach()
  if(rows STREQUAL "")
    message(FATAL_ERROR "${table}: no sizes")
  endif()

  if(NOT field_roughness MATCHES "^[0-9]+(\\.[0-9]+)?$")
    message(FATAL_ERROR "${table}: roughness '${field_roughness}' is not a number of mm")
  endif()
  if(field_us STREQUAL "yes")
    set(us true)
  elseif(field_us STREQUAL "no")
    set(us false)
  else()
    message(FATAL_ERROR "${table}: us is yes or no, not '${field_us}'")
  endif()
  if(field_label STREQUAL "DN")
    set(style SizeLabelStyle::Dn)
  elseif(field_label STREQUAL "NPS")
    set(style SizeLabelStyle::NpsThenDn)
  elseif(field_label STREQUAL "outside x wall")
    set(style SizeLabelStyle::OutsideByWall)
  else()
    message(FATAL_ERROR "${table}: label is DN, NPS or 'outside x wall', not '${field_label}'")
  endif()
  if(NOT field_unit MATCHES "^(mm|in)$")
    message(FATAL_ERROR "${table}: unit is mm or in, not '${field_unit}'")
  endif()
  foreach(key name standard source)
    cpp_string("${field_${key}}" "text_${key}")
  endforeach()
  cpp_string("${field_roughness_source}" text_roughnessSource)

  string(APPEND code "
inline constexpr PipeSize ${stem}_sizes[] = {
${rows}};
inline constexpr PipeSeries ${stem} = {
    .name = ${text_name},
    .standard = ${text_standard},
    .source = ${text_source},
    .roughness = ${field_roughness},
    .roughnessSource = ${text_roughnessSource},
    .isUs = ${us},
    .labelStyle = ${style},
    .sizes = ${stem}_sizes,
};
")
endforeach()

# Rewritten only when it changes, so that an edit elsewhere rebuilds nothing.
set(staged "${OUTPUT}.new")
file(WRITE "${staged}" "${code}")
file(COPY_FILE "${staged}" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${staged}")
