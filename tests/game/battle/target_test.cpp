// Targets and waves: hit points from the level, damage through penetration, armour, the hostage's
// protection, blasts, the broken model, and the wave's accounting of enemies and hostages.
#include "battle_fixture.h"
#include "engine/scene3d/physics.h"

using namespace battletest;

namespace {

// Matches are numbered from zero in list order. The && lowers nth only at a target with the right
// id, so Find(waves, 201, 1) passes the first 201 and returns the second, or null if there is
// none. Dead enemies leave the list, so the same nth may name another target after a kill.
Ref<Target> Find(Waves* waves, int id, int nth = 0) {
    for (const Ref<Target>& t : waves->targets)
        if (t->m_id == id && nth-- == 0) return t;
    return nullptr;
}

// Words still showing from earlier hits are counted too, so the caller compares the number before
// and after a hit instead of expecting a fixed value.
int WordsShown(engine::RectTransform* canvas) {
    int count = 0;
    for (int i = 0; i < canvas->childCount(); ++i)
        // The template copy stays hidden; every word shown is active.
        if (canvas->GetChild(i)->name().starts_with("Word") &&
            canvas->GetChild(i)->gameObject()->activeSelf())
            ++count;
    return count;
}

}  // namespace

// Stage 1 gives 45 hit points, scaled by kind: 201 has 45 × 1, 205 has 45 × 5 = 225 and 401 has 45
// × 1.2 = 54. 303 has none and lives on its armour of 10.
TEST_F(BattleTest, HitPointsFollowTheLevelAndDamageFallsOffThroughPenetration) {
    Load();  // stage 1: 怪物血量 45
    Waves* waves = SpawnWave({201, 205, 303, 401, 101});
    EXPECT_FLOAT_EQ(Find(waves, 201)->blood, 45.0f);
    EXPECT_FLOAT_EQ(Find(waves, 205)->blood, 225.0f);
    EXPECT_FLOAT_EQ(Find(waves, 401)->blood, 54.0f);
    EXPECT_FLOAT_EQ(Find(waves, 303)->blood, 0.0f);
    EXPECT_EQ(Find(waves, 303)->maxProtected, 10);
    EXPECT_EQ(Find(waves, 101)->maxProtected, 3);
    EXPECT_EQ(Find(waves, 101)->targetType, TargetType::hostage);
    // The intact model takes the target's texture.
    auto renderer = Find(waves, 201)->m_target->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer->material().mainTexture,
              engine::Resources::Load<engine::Texture2D>("Texture/Targets/TargetTexture_201"));

    // With one pellet, weak is applied once for each ray after the first: 40 on ray 1, 40 × 0.5 =
    // 20 on ray 2, 40 × 0.25 = 10 on ray 3. The ten-pellet case keeps 40 on ray 3, and a weak of 1
    // leaves ray 4 undiminished.
    struct Case {
        float attack;
        int pellets;
        float weak;
        int penetrateCount;
        float damage;
    };
    for (const Case& c :
         {Case{40, 1, 0.5f, 1, 40}, Case{40, 1, 0.5f, 2, 20}, Case{40, 1, 0.5f, 3, 10},
          Case{40, 10, 0.5f, 3, 40}, Case{40, 1, 1.0f, 4, 40}}) {
        SCOPED_TRACE(testing::Message() << c.pellets << " pellets, ray " << c.penetrateCount);
        // A new 205 for each case starts with no damage, so hurtCount holds this hit alone. Its
        // 225 hit points outlast 40, and a target left alive stops the ray, hence the false.
        Ref<Target> strong = SpawnWave({205})->targets[0];
        SetGun(c.attack, c.pellets, c.weak);
        EXPECT_FALSE(Hit(strong, gun, c.penetrateCount));
        EXPECT_FLOAT_EQ(strong->hurtCount, c.damage);
    }
}

// Two conditions must hold: the hit kills, and penetrateCount is below maxPenetrate. With a
// maximum of 3, rays 1 and 2 go on after a kill and ray 3 stops; a maximum of 0 stops even the
// first. A survivor stops ray 1 in spite of a maximum of 3.
TEST_F(BattleTest, ARayGoesOnThroughAKillOnlyWhileTheShotHasCastFewerRaysThanThePenetration) {
    Load();
    struct Case {
        float maxPenetrate;
        int penetrateCount;
        bool kills;
        bool goesOn;
    };
    for (const Case& c :
         {Case{0, 1, true, false}, Case{3, 1, true, true}, Case{3, 2, true, true},
          Case{3, 3, true, false}, Case{12, 10, true, true}, Case{3, 1, false, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "max " << c.maxPenetrate << ", ray " << c.penetrateCount);
        Ref<Target> enemy = SpawnWave({201})->targets[0];
        // Damage of 100 kills the 45-point enemy and 10 does not. The weak factor of 1 matters for
        // ray 10: at 0.5 the damage would fall to about 0.2 and the enemy would live.
        SetGun(c.kills ? 100.0f : 10.0f, 1, 1.0f, c.maxPenetrate);
        EXPECT_EQ(Hit(enemy, gun, c.penetrateCount), c.goesOn);
        EXPECT_EQ(enemy->IsDead(), c.kills);
    }
}

TEST_F(BattleTest, AnEnemyBreaksAtHalfItsHitPointsAndBurstsApartWhenItDies) {
    Load();
    // The second 201 stays alive, so the kill does not complete the wave, whose removal 3 s later
    // would otherwise fall inside the 4 s measured here.
    Waves* waves = SpawnWave({201, 201});
    Ref<Target> enemy = Find(waves, 201);
    SetGun(22.0f);
    Hit(enemy, gun);
    EXPECT_FALSE(enemy->m_brokeTarget) << "22 of 45 is below half";
    // Damage adds up over hits: 22 + 0.5 = 22.5 is exactly half of 45, so reaching the threshold
    // is enough.
    SetGun(0.5f);
    Hit(enemy, gun);
    ASSERT_TRUE(enemy->m_brokeTarget) << "22.5 of 45 breaks it";
    EXPECT_EQ(enemy->m_brokeTarget->name(), "Broke_201(Clone)");
    EXPECT_EQ(enemy->m_brokeTarget->transform()->parent(), enemy->transform());
    EXPECT_FALSE(enemy->m_target->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(enemy->m_target->activeSelf()) << "still whole and hittable";
    EXPECT_FALSE(enemy->IsDead());

    Ref<GameObject> broke = enemy->m_brokeTarget;
    SetGun(100.0f);
    Hit(enemy, gun);
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_FALSE(enemy->m_target->activeSelf());
    EXPECT_FALSE(enemy->carrier->activeSelf());
    EXPECT_EQ(broke->transform()->parent(), nullptr) << "the pieces leave the target";
    auto pieces = broke->GetComponentsInChildren<engine::Rigidbody>();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(pieces[0]->useGravity());
    EXPECT_TRUE(pieces[0]->GetComponent<engine::BoxCollider>()->enabled());
    harness.StepWith(0.02, 1);
    EXPECT_GT(pieces[0]->velocity().y, 0.0f) << "thrown upwards";
    EXPECT_LT(pieces[0]->velocity().x, 0.0f) << "the left piece flies left";
    harness.StepSeconds(3.9);
    EXPECT_TRUE(broke);
    harness.StepSeconds(0.2);
    EXPECT_FALSE(broke) << "removed 4 s after the burst";
}

// The number is read from a name that begins with Target_, and a suffix such as " (1)" is ignored.
// The unknown number 777 falls back to 201 with a warning, while a name without that beginning,
// even Big_Target_303, gets 101 silently.
TEST_F(BattleTest, TheBrokenModelIsChosenByTheTargetObjectsName) {
    Load();
    struct Case {
        const char* objectName;
        const char* model;
        bool warned;
    };
    for (const Case& c :
         {Case{"Target_203 (1)", "Broke_203(Clone)", false},
          Case{"Target_401", "Broke_401(Clone)", false},
          Case{"Target_777", "Broke_201(Clone)", true}, Case{"Target", "Broke_101(Clone)", false},
          Case{"Big_Target_303", "Broke_101(Clone)", false}}) {
        SCOPED_TRACE(c.objectName);
        Ref<Target> enemy = SpawnWave({201})->targets[0];
        enemy->gameObject()->SetName(c.objectName);
        engine::LogCapture capture;
        enemy->CreateBrokeTarget();
        ASSERT_TRUE(enemy->m_brokeTarget);
        EXPECT_EQ(enemy->m_brokeTarget->name(), c.model);
        EXPECT_EQ(capture.Contains("模型不存在：203", engine::LogType::Warning), c.warned);
        // The pieces take the target's texture.
        auto piece = enemy->m_brokeTarget->GetComponentInChildren<engine::MeshRenderer>();
        EXPECT_EQ(piece->material().mainTexture,
                  engine::Resources::Load<engine::Texture2D>("Texture/Targets/TargetTexture_201"));
    }
}

// An attack of 1000 still costs only one point of armour, so armour counts hits and not damage: 3,
// 2, 1, 0. The fourth hit finds none left, kills the hostage and fails the battle.
TEST_F(BattleTest, AHostageAbsorbsItsArmourWithOneSecondOfProtectionAndTheFourthHitFails) {
    Load();
    StartBattle(BattleType::Ordinary);
    ASSERT_TRUE(StepUntil([&] { return CurrentWaves() != nullptr; }, 3.0));
    Ref<Target> hostage = Find(CurrentWaves(), 101);
    SetGun(1000.0f);
    for (int hit = 1; hit <= 3; ++hit) {
        SCOPED_TRACE(hit);
        const int shown = WordsShown(canvas);
        EXPECT_FALSE(Hit(hostage, gun));
        EXPECT_EQ(hostage->maxProtected, 3 - hit);
        EXPECT_TRUE(hostage->protecting);
        EXPECT_EQ(WordsShown(canvas), shown + 1) << "a complaint at every absorbed hit";
        // Hits during the protection change nothing.
        harness.StepSeconds(0.9);
        Hit(hostage, gun);
        EXPECT_EQ(hostage->maxProtected, 3 - hit);
        EXPECT_FALSE(hostage->IsDead());
        // This makes 0.9 + 0.15 = 1.05 s since the absorbed hit, just past the protection. The hit
        // at 0.9 s did not extend it, or protecting would still be true here.
        harness.StepSeconds(0.15);
        EXPECT_FALSE(hostage->protecting);
    }
    EXPECT_EQ(manager->gameStatus, GameState::fighting);
    Hit(hostage, gun);
    EXPECT_TRUE(hostage->IsDead());
    EXPECT_EQ(manager->gameStatus, GameState::failed);
    EXPECT_EQ(countdown->m_FailTip->text(), "Don's shoot the hostages!");
}

// The ten hits come with no time between them and each still costs a point, so unlike the hostage
// the wall has no protected second. A blast costs it five points: 10, 5, 0, and the third one
// destroys it.
TEST_F(BattleTest, TheIronWallAbsorbsTenHitsOrTwoBlasts) {
    Load();
    SetGun(1.0f);
    Waves* waves = SpawnWave({303, 201});
    Ref<Target> wall = Find(waves, 303);
    for (int hit = 0; hit < 10; ++hit) Hit(wall, gun);
    EXPECT_EQ(wall->maxProtected, 0);
    EXPECT_FALSE(wall->IsDead());
    Hit(wall, gun);
    EXPECT_TRUE(wall->IsDead());
    EXPECT_EQ(completions, 0) << "an obstacle never counts for its wave";

    Ref<Target> other = Find(SpawnWave({303}), 303);
    other->BurstHurt(45.0f);
    other->BurstHurt(45.0f);
    EXPECT_EQ(other->maxProtected, 0);
    EXPECT_FLOAT_EQ(other->hurtCount, 0.0f);
    EXPECT_FALSE(other->IsDead());
    other->BurstHurt(45.0f);
    EXPECT_TRUE(other->IsDead());

    // Armour of 1 to 4 does not shield against a blast.
    Ref<Target> hostage = Find(SpawnWave({101}), 101);
    // Even a blast of zero damage kills, and the armour stays at 3: the blast passes it by instead
    // of using it up.
    hostage->BurstHurt(0.0f);
    EXPECT_TRUE(hostage->IsDead());
    EXPECT_EQ(hostage->maxProtected, 3);
}

// Only the two 201s count towards totalCount. Each one's death raises destroyCount and shortens
// targets, from 5 to 4 to 3. The second death reaches the total, reports completion and sets
// destroyCount back to 0.
TEST_F(BattleTest, AWaveCompletesOnceWhenItsLastEnemyFallsWhateverElseStands) {
    Load();
    SetGun(100.0f);
    Waves* waves = SpawnWave({201, 303, 101, 201, 401});
    EXPECT_EQ(waves->totalCount, 2);
    EXPECT_EQ(waves->targets.size(), 5u);
    Ref<Target> first = Find(waves, 201, 0);
    Ref<Target> second = Find(waves, 201, 1);
    EXPECT_TRUE(Hit(first, gun, 1) == false);
    EXPECT_EQ(waves->destroyCount, 1);
    EXPECT_EQ(waves->targets.size(), 4u);
    // A target that has died is not counted again when a ray reaches it once more.
    EXPECT_FALSE(Hit(first, gun, 1));
    first->BurstHurt(100.0f);
    EXPECT_EQ(waves->destroyCount, 1);
    EXPECT_EQ(completions, 0);

    Hit(second, gun, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(waves->destroyCount, 0);
    EXPECT_EQ(waves->targets.size(), 3u);
    Ref<GameObject> waveObject = waves->gameObject();
    harness.StepSeconds(2.9);
    EXPECT_TRUE(waveObject);
    harness.StepSeconds(0.2);
    EXPECT_FALSE(waveObject) << "a completed wave removes itself after 3 s";
}

TEST_F(BattleTest, TheOilDrumsBlastHitsEveryOtherTargetOfItsWaveOnce) {
    Load();
    StartBattle(BattleType::Ordinary);
    Waves* waves = SpawnWave({201, 205, 303, 401, 101, 201});
    Ref<Target> drum = Find(waves, 401);
    Ref<Target> strong = Find(waves, 205);
    Ref<Target> wall = Find(waves, 303);
    Ref<Target> hostage = Find(waves, 101);
    SetGun(100.0f);
    Hit(drum, gun);
    EXPECT_TRUE(drum->IsDead());
    EXPECT_EQ(gBuilt["Baozha_Effect"], 1) << "one explosion";
    // 45 × 1 reaches each other target once.
    EXPECT_TRUE(Find(waves, 201) == nullptr) << "both strength-1 enemies died";
    // A second pass of the blast would show as 90 here and as 0 on the wall, which goes from 10 to
    // 5.
    EXPECT_FLOAT_EQ(strong->hurtCount, 45.0f);
    EXPECT_EQ(wall->maxProtected, 5);
    EXPECT_TRUE(hostage->IsDead());
    EXPECT_EQ(manager->gameStatus, GameState::failed) << "the blast killed a hostage";
    ASSERT_TRUE(GameObject::Find("deathEffect"));
    harness.StepSeconds(0.25);
    EXPECT_FALSE(GameObject::Find("deathEffect")) << "removed after its 0.2 s of play";
}

TEST_F(BattleTest, AHitHostageThatPlaysNoDeathEffectLeavesNoEmptyEffectObject) {
    Load();
    SetGun(100.0f);
    Ref<Target> hostage = Find(SpawnWave({101}), 101);
    EXPECT_EQ(hostage->deathEffect, HurtEffectType::failed);
    hostage->BurstHurt(0.0f);
    ASSERT_TRUE(hostage->IsDead());
    harness.Step();
    EXPECT_FALSE(GameObject::Find("deathEffect"));
}

TEST_F(BattleTest, HolesAreParentedToTheirTargetOnce) {
    Load();
    Ref<Target> enemy = SpawnWave({201})->targets[0];
    Ref<GameObject> hole = GameObject::Create("Hole");
    // Adding the same hole again leaves one entry, so a walk over the list meets it once.
    enemy->AddHole(hole);
    enemy->AddHole(hole);
    EXPECT_EQ(hole->transform()->parent(), enemy->transform());
    EXPECT_EQ(enemy->bulletHoleList.size(), 1u);
}
