# Lays the pictures and the instructions beside the executable. Run with
# -DDATA=<source data folder> -DRUN=<run folder>. What is missing is skipped:
# the game reports a missing picture itself.
file(MAKE_DIRECTORY ${RUN}/data/media/img)
file(GLOB pictures ${DATA}/media/img/*.jpg)
if(pictures)
  file(COPY ${pictures} DESTINATION ${RUN}/data/media/img)
endif()
if(EXISTS ${DATA}/OrvakBluffs_Readme.pdf)
  file(COPY ${DATA}/OrvakBluffs_Readme.pdf DESTINATION ${RUN})
endif()
