# cmake -DSCDOC=... -DGZIP=... -DSOURCE=<page.scd> -DOUTPUT=<page.6.gz>
#       -DDATE=<YYYY-MM-DD> -P BuildManPage.cmake
# The page carries the date of the release, not of the build, so that two
# builds of one release give the same page.
execute_process(COMMAND date -u -d "${DATE}" +%s OUTPUT_VARIABLE _epoch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(ENV{SOURCE_DATE_EPOCH} ${_epoch})
get_filename_component(_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${_dir})
execute_process(COMMAND ${SCDOC} INPUT_FILE ${SOURCE} OUTPUT_FILE ${OUTPUT}.roff
                COMMAND_ERROR_IS_FATAL ANY)
# -n: no name or time stamp in the header, for the same reason.
execute_process(COMMAND ${GZIP} -9 -n -c INPUT_FILE ${OUTPUT}.roff OUTPUT_FILE ${OUTPUT}
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${OUTPUT}.roff)
