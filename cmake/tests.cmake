include(GoogleTest)

function(velmora_test_settings target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR})
  velmora_precompile(${target} HEADERS standard_headers.h test_headers.h)
endfunction()

set(main_source ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
add_library(velmora_test_main OBJECT ${main_source})
velmora_test_settings(velmora_test_main)

# The fixtures that need only the core, so that the two lowest floors are tested without building the game.
set(base_sources ${PROJECT_SOURCE_DIR}/tests/support/log_capture.cpp
                 ${PROJECT_SOURCE_DIR}/tests/support/fakes/scripted_server.cpp)
add_library(velmora_test_base STATIC ${base_sources})
target_link_libraries(velmora_test_base PUBLIC velmora_platform gmock gtest)
velmora_test_settings(velmora_test_base)

# The other fixtures. The linker may take any object of an archive for the sake of an inline function, so whoever links
# this one links every floor.
velmora_glob(support_sources tests/support)
list(REMOVE_ITEM support_sources ${main_source} ${base_sources})
add_library(velmora_test_support STATIC ${support_sources})
target_link_libraries(velmora_test_support PUBLIC velmora_test_base velmora_app)
velmora_test_settings(velmora_test_support)

function(velmora_tests name fixtures)
  if(NOT ARGN)
    return()
  endif()
  add_executable(${name}_tests ${ARGN})
  target_link_libraries(${name}_tests PRIVATE velmora_test_main velmora_test_${fixtures})
  # Kept whole, so that two test files defining one name fail to link instead of being merged into garbage.
  target_link_options(${name}_tests PRIVATE -Wl,--no-gc-sections)
  velmora_test_settings(${name}_tests)
  # The journeys hold the plays that write the saves: the late game's plays weeks of the game, which under the
  # sanitizers takes many minutes.
  set(timeout 900)
  if(name STREQUAL "journeys")
    set(timeout 2400)
  endif()
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${timeout})
  # The server's tests of its requests play a second time on PostgreSQL, which they skip without a cluster.
  if(name STREQUAL "server")
    target_link_libraries(${name}_tests PRIVATE PkgConfig::POSTGRESQL)
    gtest_discover_tests(
      ${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX "PostgreSQL."
      TEST_FILTER "AccountsTest.*:ArenaFunctionsTest.*:ArenaLeagueRacesTest.*:BattleVerdictsTest.*:TileBattleVerdictsTest.*:ChatFunctionsTest.*:ContentTest.*:DatabaseTest.*:FilesTest.*:FloodTest.*:GuildCampaignFunctionsTest.*:GuildFunctionsTest.*:LeagueFunctionsTest.*:TwoLeaguesTest.*:RequestsTest.*:ServedTogetherTest.*:UserFunctionsTest.*:WireTest.*"
      PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "VELMORA_TEST_STORE=postgresql")
  endif()
endfunction()

# One executable for all of tests/<folder>.
function(velmora_folder_tests folder fixtures)
  velmora_glob(sources tests/${folder})
  string(REPLACE "/" "_" name ${folder})
  velmora_tests(${name} ${fixtures} ${sources})
endfunction()

# One executable for each tests/<folder>/<feature>, and one for the files that stand beside the features.
function(velmora_feature_tests folder fixtures)
  set(root ${PROJECT_SOURCE_DIR}/tests/${folder})
  file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*)
  set(loose "")
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${root}/${entry})
      velmora_folder_tests(${folder}/${entry} ${fixtures})
    elseif(entry MATCHES "\\.cpp$")
      list(APPEND loose ${root}/${entry})
    endif()
  endforeach()
  velmora_tests(${folder} ${fixtures} ${loose})
endfunction()

velmora_folder_tests(core base)
velmora_folder_tests(platform base)
velmora_folder_tests(tools base)
velmora_folder_tests(engine support)
velmora_feature_tests(game support)
velmora_folder_tests(server support)
velmora_feature_tests(screens support)
velmora_folder_tests(app support)
velmora_folder_tests(content support)
velmora_folder_tests(journeys support)

# The tests that take the longest, with their seconds in a dev build (the sanitizers take them in about the same
# order). CTest starts the costliest first, so that the longest play does not begin near the end of a run that has no
# times of its own yet. A test renamed here or there is only started in its turn.
set(long_tests
    "LateGame.IsWhatPlayingTheWholeStoryLeaves 150"
    "CastleRobotTest.TheCastleRisesToItsLastLevelBySteadyPlay 150"
    "CastleOfferJourney.TheCastlesFifthLevelBringsItsOfferOnce 56"
    "Journeys.AMonkeyLooseUnderTheLessonOfExperienceOnTheRoadAlwaysFindsItsHolesItsDialogOrItsSkip 45"
    "Journeys.AMonkeyLooseUnderTheTreasurysFirstLessonOnTheRoadAlwaysFindsItsHoleItsDialogOrItsSkip 40"
    "BattleMovesJourney.EveryHeroAndEnemyPlaysEachOfItsAbilitiesOnTheBoard 33"
    "StoryOnScreenTest.AutoExploreWinsEveryStageOfTheStory 31"
    "Journeys.ANewPlayersRoadMeetsEachLessonAtItsMomentFollowsItByTapsOnItsHolesAndNeverMeetsItAgain 29"
    "BattleSceneReplayTest.AutoBattlesOnScreenEndAndTheirRecordsReplayToTheSameResultWithAndWithoutTheScreen 28"
    "Story/StoryRobotTest.TheStoryIsFinishedOnNormalWithEachStartingHero/278 28"
    "Story/StoryRobotTest.TheStoryIsFinishedOnNormalWithEachStartingHero/256 22"
    "Journeys.ANewPlayersRoadWithEachLessonSkippedAsItShowsMeetsNoneOfThemAgain 20"
    "TwoWarlords.MeetInAGuildItsChatAndCampaignTheArenaAndALeagueByTapsAndOneLeavesAfterARestart 16"
    "FirstStageFrames.EachMomentAsksLateForNoMorePicturesThanItsOwnCodeMakesKnownOnlyAtItsFrame 18"
    "Story/StoryRobotTest.TheStoryIsFinishedOnNormalWithEachStartingHero/279 16")
# The discovered tests are only there once each program's own list has been read, so this comes after those lists.
set(costs "")
foreach(entry IN LISTS long_tests)
  string(REPLACE " " ";" entry ${entry})
  list(GET entry 0 test)
  list(GET entry 1 seconds)
  string(APPEND costs "set_tests_properties([=[${test}]=] PROPERTIES COST ${seconds})\n")
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/test_costs.cmake ${costs})
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${PROJECT_BINARY_DIR}/test_costs.cmake)

if(TARGET velmora-bench)
  # ServerScale plays on a PostgreSQL cluster of the tests' own.
  target_link_libraries(velmora-bench PRIVATE velmora_test_support PkgConfig::POSTGRESQL)
endif()

# The network tests start the real server program.
if(TARGET server_tests AND TARGET velmora-server)
  add_dependencies(server_tests velmora-server)
endif()

# The game's own program as a developer starts it, in SDL's window of no display: a scene that the content does not
# hold is refused as a bad flag is, in a line that names the scenes there are and the status 2, and the window goes
# (what the system's graphics keep until the process ends is no leak of the game's: the leak check is left out).
set(program_home ${CMAKE_BINARY_DIR}/tests/program)
add_test(NAME Program.RefusesASceneThatIsNotThere
         COMMAND sh -c "\"$0\" --scene NoSuchScene 2>&1 | grep -q \"there is no scene 'NoSuchScene'; the scenes are .* HomeScene \" && { \"$0\" --scene NoSuchScene 2>/dev/null; test $? -eq 2; }"
                 $<TARGET_FILE:velmora>)
# A renderer that the library does not know is refused the same way, naming those it knows.
add_test(NAME Program.RefusesARendererThatIsNotThere
         COMMAND sh -c "\"$0\" --renderer NoSuchRenderer 2>&1 | grep -q \"renderer: there is no renderer called 'NoSuchRenderer' here (there are: .*software\" && { \"$0\" --renderer NoSuchRenderer 2>/dev/null; test $? -eq 2; }"
                 $<TARGET_FILE:velmora>)
set_tests_properties(
  Program.RefusesASceneThatIsNotThere Program.RefusesARendererThatIsNotThere
  PROPERTIES TIMEOUT 120 ENVIRONMENT
             "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0;XDG_DATA_HOME=${program_home}/data;XDG_CACHE_HOME=${program_home}/cache")
if(TARGET app_tests AND TARGET velmora)
  add_dependencies(app_tests velmora)
endif()
