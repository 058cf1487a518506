#pragma once

#include "foundation/time/TXTimer.h"

namespace lk {

class DinerSceneView;
class VWBaiXing;
class VWStaticItem;

/// Brings people to the restaurant ("shua" is to spawn): customers at a rate set by the greeters'
/// charm, passers-by at a fixed one and now and then a mission visitor with them. It also remembers
/// how many customers a closing has sent away, and brings as many back.
class Spawners : public Object {
public:
    explicit Spawners(DinerSceneView& scene) : _scene(scene) {}

    /// Takes up the current rates, and sends one customer and one passer-by at once.
    void startOrRestartShuaBaixing();
    void stopShuaBaixing();

    /// Counts those on the floor who have not been served yet.
    void countInterrupted();
    void forgetInterrupted();
    /// As many come back as there are free seats, the seated first.
    void respawnInSeatClient();

private:
    void shuaClient();
    void shuaGuoke();
    void respawnClient(VWStaticItem& seat, bool isInSeat);
    VWBaiXing& addClient();

    DinerSceneView& _scene;
    TaskId shuaClientItv = 0;
    TaskId shuaGuokeItv = 0;
    int _clientCountInSeatBeforeInterrupt = 0;
    int _clientCountEnteringBeforeInterrupt = 0;
};

} // namespace lk
