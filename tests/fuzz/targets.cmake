# The fuzz targets that CTest replays and fuzzes; each is a folder of tests/fuzz (see
# tests/fuzz/CMakeLists.txt).
set(TAMBLE_FUZZ_TARGETS qmeta projectxml appcfg caption archivelisting printcfg iccprofile)
