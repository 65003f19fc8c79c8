#pragma once

#include <array>

// The explanations behind the question marks of the settings panes and the welcome.
enum class HelpTopic { hooks, codexApproval, projectSessions, seriousTheme, thresholds };

inline constexpr std::array helpTopics{HelpTopic::hooks, HelpTopic::codexApproval,
                                       HelpTopic::projectSessions, HelpTopic::seriousTheme,
                                       HelpTopic::thresholds};
