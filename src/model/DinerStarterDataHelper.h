#pragma once

/// Prepared saves for developers. Each function rewrites rows of a new game, so it runs between
/// DinerModel::init() and Models::loadSave(). The game itself calls none of them.
namespace lk::DinerStarterDataHelper {

/// Two of every piece of equipment and of every essence.
void addManyEquipments();
/// The first four people of the staff sheet, one for each job.
void addEmployee4();

// Successive times of the first two days, each with the tutorial counting as finished.
void makeDbGuide4Job();
void makeDbGuideMinJie();
void makeDbGuideChangeType();
void makeDbGuideRecruit();
void makeDbGuideYanFa();

/// The tutorial over, with four staff.
void makeGuideFinished();
/// The same at the highest level, with one piece of every row of the furniture sheet on show.
void makeDecorations();
/// The first level, in debt.
void makeNoMoney();
/// Changes nothing, and says so in the log.
void makeUnitTestData();

} // namespace lk::DinerStarterDataHelper
