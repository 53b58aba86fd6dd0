/*
 * Passes each label question on to the drawing part that DrawingPart() gives; the only state here
 * is a pointer to a layout which that part creates and also deletes, so both ends of its life stay
 * there.
 */
#include "hosting/page_label_width.h"

#include "hosting/drawing_part.h"

CPageLabelWidth::CPageLabelWidth(const CMenuSettings& settings, const std::filesystem::path& library,
                                 const std::filesystem::path& data)
    : m_layout(DrawingPart().newLabelLayout(settings, library, data)) {}

CPageLabelWidth::~CPageLabelWidth() { DrawingPart().deleteLabelLayout(m_layout); }

std::optional<CPageLabelFit> CPageLabelWidth::Fit(const CMenuItem& item, int width) {
  return DrawingPart().fitLabel(*m_layout, item, width);
}

std::string CPageLabelWidth::BrowserFamily(const std::u16string& family, const std::string& generic, bool bold,
                                           bool italic) {
  return DrawingPart().browserFamily(family, generic, bold, italic);
}
