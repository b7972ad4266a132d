/*
 * Points at the one open census, to which each recipe made from steps adds a copy of itself.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

namespace lf {
namespace {

TemplateCensus* g_openCensus = nullptr;

} // namespace

void TemplateRecipe::NoteInCensus() const
{
    if (g_openCensus != nullptr)
        g_openCensus->m_noted.push_back(*this);
}

TemplateCensus::TemplateCensus()
{
    // A throw here skips the destructor, so the first census stays open.
    if (g_openCensus != nullptr)
        throw std::logic_error("a template census is open already");
    g_openCensus = this;
}

TemplateCensus::~TemplateCensus()
{
    g_openCensus = nullptr;
}

} // namespace lf
