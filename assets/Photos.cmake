# The level photographs, the backdrop and the logo take tens of milliseconds to paint,
# too slow for start-up: the build paints them once with zk-photobake and the program
# carries the PNGs, which it decodes in a fraction of that.
file(GLOB ZK_PHOTO_PAINT_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/PhotoPaint*.cpp)
add_library(zk_photo_paint STATIC ${ZK_PHOTO_PAINT_SOURCES})
target_include_directories(zk_photo_paint PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(zk_photo_paint PUBLIC Qt6::Gui)

# The logo's lettering: our "Comic Sans MS" and a serif face, carried by the painter.
# (Each from its own folder, so that the files keep their bare names in the resource.)
set(ZK_SERIF_DIR /usr/share/fonts/truetype/dejavu)
qt_add_resources(zk_photo_paint photo_fonts_comic
  PREFIX "/photo-fonts" BASE ${ZK_FONT_DIR} FILES ${ZK_FONT_DIR}/ComicNeue-Bold.otf)
qt_add_resources(zk_photo_paint photo_fonts_serif
  PREFIX "/photo-fonts" BASE ${ZK_SERIF_DIR}
  FILES ${ZK_SERIF_DIR}/DejaVuSerif-Bold.ttf ${ZK_SERIF_DIR}/DejaVuSerif-Italic.ttf)

# The painter sees only the faces it carries: with the machine's fonts in view, a face of
# the same family (a condensed cut, say) could be chosen instead, and the pictures would
# change from one machine to the next.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/photo-fonts.conf
  "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
  "<fontconfig><cachedir>${CMAKE_CURRENT_BINARY_DIR}/photo-fonts-cache</cachedir></fontconfig>\n")

add_executable(zk-photobake PhotoBake.cpp)
target_link_libraries(zk-photobake PRIVATE zk_photo_paint)

set(ZK_PHOTO_NAMES geysir0 geysir1 eldfell sheep waterf backdrop zkLogo)
set(ZK_PHOTO_DIR ${CMAKE_CURRENT_BINARY_DIR}/photos)
list(TRANSFORM ZK_PHOTO_NAMES PREPEND ${ZK_PHOTO_DIR}/ OUTPUT_VARIABLE ZK_PHOTO_FILES)
list(TRANSFORM ZK_PHOTO_FILES APPEND .png)
add_custom_command(
  OUTPUT ${ZK_PHOTO_FILES}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE=${CMAKE_CURRENT_BINARY_DIR}/photo-fonts.conf
          $<TARGET_FILE:zk-photobake> ${ZK_PHOTO_DIR}
  DEPENDS zk-photobake
  COMMENT "Painting the photographs, the backdrop and the logo")
qt_add_resources(zk_assets photos
  PREFIX "/photos"
  BASE ${ZK_PHOTO_DIR}
  FILES ${ZK_PHOTO_FILES}
)
