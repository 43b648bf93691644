#include "app/web/web_session.h"

WebSession::WebSession(char decimalSeparator)
    : m_form(m_settings, m_programEnd, decimalSeparator), m_modes(m_form)
{
    m_form.start();
    m_view.emplace(m_form);
}

std::unique_ptr<PageRun> StartRun(char decimalSeparator) { return std::make_unique<WebSession>(decimalSeparator); }
