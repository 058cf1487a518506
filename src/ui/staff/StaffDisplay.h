#pragma once

#include "foundation/Defines.h"

#include <array>

namespace lk {

class CdRefreshHelper;
struct EmployeeVO;
namespace gui {
class Button;
class Graph;
class Image;
} // namespace gui

/// What the staff's panels and rows work out or show alike.
namespace StaffDisplay {

/// In the order of their tabs and buttons.
inline constexpr std::array kJobs{Defines::ETYPE_XiaoEr, Defines::ETYPE_ZhangGui, Defines::ETYPE_ChuShi,
                                  Defines::ETYPE_YingBin};

/// Fills the loyalty bar and its corner of the radar; loyalty itself may go higher.
inline constexpr int kFullLoyalty = 100;

/// The face, on a backdrop in the colour of the job.
void showPortrait(gui::Image& backdrop, gui::Graph& head, const EmployeeVO& vo);

/// Lets the player skip a wait of that kind (CdModel::CD_...) for gems.
void offerSkip(CdRefreshHelper& display, gui::Button& gemBtn, int cdType);

/// The highest of the four skills, equipment included.
int bestSkill(const EmployeeVO& vo);
bool isDisloyal(const EmployeeVO& vo);
/// The tutorial waits for this waiter to be given some equipment.
bool isAwaitingEquipment(const EmployeeVO& vo);
/// The tutorial waits for a training, and one can begin.
bool isGuideAwaitingTraining();
/// The coach has rested since the last lesson, and the employee is not about to quit.
bool isWorthTraining(const EmployeeVO& vo);

} // namespace StaffDisplay
} // namespace lk
