#!/usr/bin/env bash
# What the programs say, and their exit status, when they are used wrongly or their files are damaged.
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Whatever a program writes where it is started lands here.
cd "$work"
failures=0

# check STATUS TEXT COMMAND...: the status is "ok", "fails" or the number itself, and standard error holds the text.
check() {
    local wanted=$1 text=$2 status=0 ended
    "${@:3}" >"$work/out" 2>"$work/err" || status=$?
    case $wanted in
    ok | fails) ended=$( ((status == 0)) && echo ok || echo fails) ;;
    *) ended=$status ;;
    esac
    if [[ $ended != "$wanted" || $(<"$work/err") != *"$text"* ]] || grep -q 'Sanitizer\|runtime error' "$work/err"; then
        echo "Expected '${*:3}' to end as '$wanted' and say '$text'. It ended with $status and said:" && cat "$work/err"
        failures=$((failures + 1))
    fi
}
drive() { "$bin/quillmoor-drive" "${@:2}" - <<<"$1"; }
printed() { [[ $(<"$work/out") == "$1" ]] || { echo "Expected '$1' but got:" && cat "$work/out" && failures=$((failures + 1)); }; }

# A wrong command line ends with 2, the usual status of a usage error, and says what is wrong in the program's
# own words, then the usage; --help ends well.
while IFS='|' read -r program line text; do
    # Unquoted, the line splits into its words.
    check 2 "$text" "$bin/$program" $line
    # The benchmarks' library has its own way.
    [[ $program == quillmoor-bench ]] || [[ $(<"$work/err") == *$'\nUsage: '* && $(<"$work/err") != *Error* ]] || {
        echo "'$program $line' did not give its usage, or named a class of its parser." && failures=$((failures + 1))
    }
done <<'EOF'
quillmoor|--screen 1024x768|--screen: 1024x768 not in
quillmoor|--param generateSchema=1|Unknown option --param.
quillmoor|--screen|--screen: 1 required WxH
quillmoor|extra|not expected: extra
quillmoor-dev|--param generateSchema|--param: needs a '='
quillmoor-dev|--fullscreen=maybe|--fullscreen = maybe
quillmoor-dev|--nothere|Unknown option --nothere.
quillmoor-drive||SCRIPT is required
quillmoor-drive|--seed x a.drive|Could not convert: --seed = x
quillmoor-drive|--nonsense|Unknown option --nonsense.
quillmoor-drive|--nothere=1 a.drive|Unknown option --nothere.
quillmoor-drive|a.drive b.drive|not expected: b.drive
quillmoor-bench|--nothere|unrecognized command-line flag: --nothere
quillmoor-bench|--benchmark_repetitions=x|expected to be a 32-bit integer
quillmoor-bench|--benchmark_format=xml|
quillmoor-write-level||FILE is required
quillmoor-write-level|--nonsense|Unknown option --nonsense.
quillmoor-write-level|-x level.xml|Unknown option -x.
quillmoor-write-level|a.xml b.xml|not expected: b.xml
quillmoor-write-level|-- level.xml EXTRA|The following argument was not expected: EXTRA
EOF
for row in quillmoor:--fullscreen quillmoor-dev:--param quillmoor-drive:--data-dir quillmoor-bench:--benchmark_filter \
    quillmoor-write-level:FILE; do
    check ok '' "$bin/${row%:*}" --help
    [[ $(<"$work/out") == *"${row#*:}"* ]] || { echo "${row%:*} --help did not offer ${row#*:}." && failures=$((failures + 1)); }
done
# An option is never taken for the name of a file to write.
for written in --help --nothere --nonsense -x level.xml a.xml b.xml; do
    [[ ! -e $written ]] || { echo "A file $written was written." && failures=$((failures + 1)); }
done
# A file that cannot be written is named with the system's cause. A device is written as it is, not replaced.
: >"$work/plain"
while read -r file cause; do
    check 1 "Cannot write $file: $cause" "$bin/quillmoor-write-level" "$file"
done <<EOF
$work/plain/x Not a directory
$work Is a directory
/dev/full No space left on device
EOF
[[ -c /dev/full ]] || { echo "/dev/full was replaced." && failures=$((failures + 1)); }
# A new level can be read by all, as the build's other files; a pipe gets the same level.
(umask 022 && "$bin/quillmoor-write-level" "$work/new.dvelevel")
[[ $(stat -c %a "$work/new.dvelevel") == 644 ]] &&
    cmp -s "$work/new.dvelevel" "$bin/../assets/levels/level0.dvelevel" ||
    { echo "A new level was not the build's, of mode 644." && failures=$((failures + 1)); }
"$bin/quillmoor-write-level" /dev/stdout | cmp -s - "$work/new.dvelevel" ||
    { echo "The level written to a pipe was not the build's." && failures=$((failures + 1)); }
# A disk that fills up while the level is written leaves the old level whole, and no file where there was none, and
# the cause is named. A small file system of its own, which only root may make, is soon full.
if ((EUID == 0)) && unshare --mount true 2>/dev/null; then
    mkdir "$work/full"
    head -c 20000 /dev/urandom >"$work/old.dvelevel"
    # What it mounts goes when it ends.
    in_own_mounts() { unshare --mount --propagation private bash -s "$@"; }
    in_own_mounts "$bin/quillmoor-write-level" "$work" <<'EOF' || failures=$((failures + 1))
set -u
write=$1 work=$2 full=$2/full problems=0
mount -t tmpfs -o size=40k quillmoor-full "$full" || exit 1
cp "$work/old.dvelevel" "$full/level0.dvelevel"
for file in level0.dvelevel new.dvelevel; do
    status=0
    "$write" "$full/$file" 2>"$work/err" || status=$?
    if ((status != 1)) || [[ $(<"$work/err") != "Cannot write $full/$file: No space left on device" ]]; then
        echo "Writing $file on a full disk ended with $status and said:" && cat "$work/err"
        problems=$((problems + 1))
    fi
done
cmp -s "$work/old.dvelevel" "$full/level0.dvelevel" ||
    { echo "On a full disk the old level was not kept whole." && problems=$((problems + 1)); }
# Neither a new file nor a draft stays.
[[ $(ls -A "$full") == level0.dvelevel ]] ||
    { echo "On a full disk the level's folder was left holding:" && ls -lA "$full" && problems=$((problems + 1)); }
exit $((problems > 0))
EOF
else
    echo "Skipped the full disk: only root may make a file system of its own here."
fi
# Another program that changes the level while it is written, and does not take turns with the writer, keeps its
# change: the writer names it and leaves no draft. strace stops the writer once its draft is on the disk, and the
# other program writes then. The leak checker cannot look on while strace traces the writer.
if ! command -v strace >/dev/null; then
    echo "Skipped the level that another program changes: strace is missing."
else
    mkdir "$work/changed" && echo 'as it was' >"$work/changed/level0.dvelevel"
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq -o "$work/calls" -e trace=fsync \
        -e signal=SIGSTOP -e inject=fsync:signal=SIGSTOP:when=1 "$bin/quillmoor-write-level" \
        "$work/changed/level0.dvelevel" 2>"$work/err" &
    tracer=$!
    # Within the minute.
    for ((hundredths = 0; hundredths < 6000; hundredths++)); do
        ! grep -qs 'stopped by SIGSTOP' "$work/calls" || break
        sleep 0.01
    done
    echo 'their edit' >"$work/changed/level0.dvelevel"
    kill -CONT "$(pgrep -P "$tracer")"
    status=0
    wait "$tracer" || status=$?
    said="Cannot write $work/changed/level0.dvelevel: Another program changed it meanwhile"
    if ((status != 1)) || [[ $(<"$work/err") != "$said" ]] ||
        [[ $(<"$work/changed/level0.dvelevel") != 'their edit' || $(ls -A "$work/changed") != level0.dvelevel ]]; then
        echo "Writing a level that another program changed ended with $status, said:" && cat "$work/err"
        echo "and left:" && ls -lA "$work/changed" && head -c 100 "$work/changed/level0.dvelevel"
        failures=$((failures + 1))
    fi
fi
check fails display env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$bin/quillmoor"

check ok '' drive $'# a comment\nticks 30\neval 0.1 + 0.2\nget #Game.Screen.screenResolutionX\neval "a\\nb\\\\c"' --bare \
    --screen 800x480
# A value takes one line, its line breaks and backslashes escaped as in an expression's text.
printed $'0.30000000000000004\n800\na\\nb\\\\c'
check fails 'line 2' drive $'eval 1\nexpect 1 > 2\neval 3' --bare
printed 1
printf '<things>\n<entity name=' >"$work/broken.xml"
# A failed line is named with what went wrong; a path that does not resolve fails to be read as it fails to be written,
# and a path is not an expression.
while IFS='|' read -r line text; do
    check fails "line 1: $text" drive "$line" --bare
done <<EOF
jump|Unknown command 'jump'.
frames x|'x' is not a number.
ticks 1 2|Unexpected '2'.
eval 1+.5|Syntax error in "1+.5" at character 3 ("."): unexpected token
expect 1 # x|Syntax error in "1 # x" at character 3: unknown character "#"
until 3 (|Syntax error in "(" at its end: unexpected token
set #Game.Screen.width 1 2|Syntax error in "1 2" at character 3 ("2"): unexpected token
screenshot a.jpg|A screenshot is a PNG, so its name ends in .png, which a.jpg does not.
screenshot $work/none/a.png|Cannot write $work/none/a.png: No such file or directory
eval Entity.Nobody.x|Cannot access property x of undefined.
set #Nobody.A.b 1|The path #Nobody.A.b does not resolve.
get #Nobody.A.b|The path #Nobody.A.b does not resolve.
get Game.Screen.width|The path Game.Screen.width does not resolve.
until 3 false|false is still not true after 3 frames.
load none.xml G|There is no none.xml in the current folder, $work, nor among the assets, ${bin%/bin}/assets.
load broken.xml G|Cannot read broken.xml: Malformed XML in line 2: Error parsing element attribute.
EOF
[[ ! -e a.jpg ]] || { echo "A screenshot was written as a.jpg." && failures=$((failures + 1)); }

echo '<things><entity name="Box"><component name="D" type="com.dorvik.engine.components.DataComponent"><n type="int">2</n>
      </component></entity><group name="G"><objectReference name="Box"/></group></things>' >"$work/box.xml"
check ok '' drive "load $work/box.xml G"$'\nset #Box.D.n Entity.Box.D.n * 4\nget #Box.D.n' --bare
printed 8

# An expression in a level file is quoted as written too, its fraction without the 0 that it gains.
echo '<things><entity name="Box"><component name="Rules" type="com.orvane.dve.triggers.RulesComponent"><actionsList>
      <_ type="com.orvane.dve.triggers.actions.LogAction"><statementExpression>2 * .5 )</statementExpression></_>
      </actionsList></component></entity><group name="G"><objectReference name="Box"/></group></things>' >"$work/rule.xml"
# A group that is not built whole fails its line. What kept it out has been said where it is written, or with --dev in
# the log, and the line adds nothing to that. Only in the shipping build, whose log is off, can the engine's own
# failure (a group that no file holds) have gone unsaid, and there the line says where to learn why.
sed 's/<entity name="Box">/<entity name="Box" template="Nothing">/' "$work/box.xml" >"$work/unbuilt.xml"
while IFS='|' read -r file group dev said; do
    check 1 "$said" drive "load $work/$file $group" --bare $dev
    [[ $(grep -vc '^MESSAGE: ' "$work/err") == 1 ]] || {
        echo "Loading $group of $file ${dev:+with $dev }said more than '$said':" && cat "$work/err"
        failures=$((failures + 1))
    }
done <<EOF
box.xml|Nope||line 1: The group Nope could not be built; --dev tells why.
box.xml|Nope|--dev|Failed to instantiate group 'Nope' due to: Could not find group 'Nope'
unbuilt.xml|G||$work/unbuilt.xml, line 1, entity Box: it is left out: no template is named Nothing
unbuilt.xml|G|--dev|$work/unbuilt.xml, line 1, entity Box: it is left out: no template is named Nothing
rule.xml|G||$work/rule.xml, line 2, entity Box: Syntax error in "2 * .5 )" at character 8 (")"): unexpected token
rule.xml|G|--dev|$work/rule.xml, line 2, entity Box: Syntax error in "2 * .5 )" at character 8 (")"): unexpected token
EOF

# A script that cannot be read is named, with the cause that the system gives.
mkdir "$work/folder"
cp "$work/box.xml" "$work/locked.drive" && chmod 000 "$work/locked.drive"
while IFS='|' read -r script cause; do
    # Nothing is closed to root.
    [[ $script != locked.drive ]] || ((EUID != 0)) || continue
    check 1 "Cannot read the script $work/$script: $cause" "$bin/quillmoor-drive" "$work/$script"
done <<'EOF'
nothere.drive|No such file or directory
folder|Is a directory
box.xml/a.drive|Not a directory
locked.drive|Permission denied
EOF

# Each kind of file, cut short or missing, is named. Without its descriptors, its level or an atlas the game ends.
cp -r "$bin/../assets" "$work/assets"
for file in FrontPage.png SkySM.gtex Track.fnt WooHoo.mp3; do truncate -s 100 "$work/assets/$file"; done
rm "$work/assets/Tips.png"
check ok Tips.png drive 'frames 60' --assets "$work/assets"
grep -qxF "Cannot read $work/assets/Tips.png: No such file or directory" "$work/err" ||
    { echo "The missing Tips.png was not named once, by its path, with the cause." && failures=$((failures + 1)); }
for file in FrontPage.png SkySM.gtex Track.fnt WooHoo.mp3; do
    grep -q "$file" "$work/err" || { echo "The damaged $file was not named." && failures=$((failures + 1)); }
done
# named_with_cause TEXT [--dev]: one line names the file by the whole path where it was looked for, and the cause: the
# line is TEXT and what TEXT leaves to say, or with --dev the log's line that ends so.
named_with_cause() {
    local line
    line=$(grep -m 1 -F "$1" "$work/err")
    [[ -z ${2:-} ]] || line=${line#ERROR: *" - Load - Resource "*" failed to load with error: "}
    if [[ $line != "$1"* || $line == *"wasn't accepted." || $(grep -c -F "$1" "$work/err") != 1 ]] ||
        [[ ${1: -1} == " " && $line == "$1" ]]; then
        echo "Expected one line '$1...' with the cause${2:+ in the log}, but got:" && cat "$work/err"
        failures=$((failures + 1))
    fi
}
# A file that was read but cannot be used is named by its whole path; one that is missing, where it was looked for.
for file in levels/level0.dvelevel levels/GlobalsDescriptor.xml levels/LevelsDescriptor.xml ATLAS_ONE.png \
    ATLAS_TWO.json; do
    rm -rf "$work/assets" && cp -r "$bin/../assets" "$work/assets"
    truncate -s 50 "$work/assets/$file"
    for dev in "" --dev; do
        check fails "cannot start: it cannot use $work/assets/$file." drive 'frames 60' --assets "$work/assets" $dev
        named_with_cause "Cannot decode $work/assets/$file: " $dev
    done
    rm "$work/assets/$file"
    check fails "cannot start: it could not read $file in $work/assets." drive 'frames 60' --assets "$work/assets"
    named_with_cause "Cannot read $work/assets/$file: No such file or directory"
done
# Well-formed XML of another kind in the place of a descriptor or the level is named as a file that cannot be used,
# and with --dev too the game's last word is why it ends. The log names each tag that it did not expect once.
while IFS='|' read -r file other; do
    for dev in "" --dev; do
        rm -rf "$work/assets" && cp -r "$bin/../assets" "$work/assets"
        cp "$bin/../assets/$other" "$work/assets/$file"
        check 1 "The file $work/assets/$file cannot be used" drive 'frames 60' --assets "$work/assets" $dev
        [[ $(tail -n 1 "$work/err") == "Quillmoor cannot start: it cannot use $work/assets/$file." ]] ||
            { echo "With $other as $file ${dev:+and $dev }the game did not end naming it." && failures=$((failures + 1)); }
        [[ -z $(sort "$work/err" | uniq -d) ]] ||
            { echo "With $other as $file ${dev:+and $dev }a line was said twice." && failures=$((failures + 1)); }
    done
done <<'EOF'
levels/GlobalsDescriptor.xml|score.fnt
levels/LevelsDescriptor.xml|levels/GlobalsDescriptor.xml
levels/LevelsDescriptor.xml|levels/level0.dvelevel
levels/level0.dvelevel|levels/GlobalsDescriptor.xml
EOF

# What a modder breaks in the level, where it is first written, is named once, in both builds, by the file's whole
# path, the line, the entity and the place in the expression. The game cannot tell what it can do without, so it ends
# naming the file. So does a file that the level names and cannot have, of each kind, with what is wrong with it: in
# the rows, ASSETS stands for the folder where it was looked for, which holds an empty Empty.json as well.
level=$work/assets/levels/level0.dvelevel
# ends_naming_once FAULT EDIT [--dev [FILE]]: the game, with the level that EDIT describes, named FAULT, only it, and
# ended naming FILE, the level by default.
ends_naming_once() {
    check 1 "$1" drive 'frames 60' --assets "$work/assets" ${3:-}
    [[ $(grep -vc '^MESSAGE: ' "$work/err") == 2 &&
        $(tail -n 1 "$work/err") == "Quillmoor cannot start: it cannot use ${4:-$level}." ]] || {
        echo "With $2 ${3:+and $3 }the game did not name it once and end:" && cat "$work/err"
        failures=$((failures + 1))
    }
}
while IFS='|' read -r from to said; do
    for dev in "" --dev; do
        rm -rf "$work/assets" && cp -r "$bin/../assets" "$work/assets" && : >"$work/assets/Empty.json"
        sed -i "0,\#$from#s##$to#" "$level"
        ends_naming_once "$level, line $(grep -n -m 1 -F "$to" "$level" | cut -d : -f 1), ${said//ASSETS/$work/assets}" \
            "$to" $dev
    done
done <<'EOF'
setPoint( 315, 35 )|setPoint( 315, 35 +* 2 )|entity ScoreLabel: Syntax error in "setPoint( 315, 35 +* 2 )" at character 20 ("*"): unexpected token
VeskManagerComponent|NoSuchManager|entity Scene_478F8DE0-C350-D135-F9C9-937EDA04B1CB: the component SpatialManager is left out: no class is named com.dorvik.vesk.NoSuchManager
<entity name="ScoreLabel" alias="ScoreLabel">|<entity name="ScoreLabel" alias="ScoreLabel" template="NoSuchBase">|entity ScoreLabel: it is left out: no template is named NoSuchBase
<component name="Scene0" type="[^"]*">|<component name="Scene0">|entity Scene_478F8DE0-C350-D135-F9C9-937EDA04B1CB: the component Scene0 is left out: it names no type, and no template gives the entity a component of that name
<source type="com.dorvik.engine.scripting.ExpressionReference">setPoint( 315, 35 )</source>|<sourc type="com.dorvik.engine.scripting.ExpressionReference">setPoint( 315, 35 )</sourc>|entity ScoreLabel: the field sourc is left out: com.dorvik.triggers.actions.PropertySetter has no field of that name
<objectReference name="BGSKY" />|<objectReference name="BGSKYE" />|group SceneEntities: BGSKYE is left out: no entity or template is named so
<group name="SceneEntities">|<group name="SceneEntities"><groupReference name="Nope"/>|group SceneEntities: the group SceneEntities cannot be built: no group is named Nope
GAME_OVER</targetState>|GAME_OVR</targetState>|entity GlobalGameState: the transition from GAME_RUNNING is never taken: the state machine GameStateMachine has no state GAME_OVR, only GAME_STARTED, SCENE_SETUP, GAME_LOADED, GAME_RUNNING, GAME_PAUSED, GAME_OVER
StokeTxt.Properties.stoke</property>|StokeTxt.Properties.stok</property>|entity GlobalGameState: the transition from GAME_RUNNING to GAME_OVER is never taken: the path #StokeTxt.Properties.stok leads nowhere, as the component Properties of StokeTxt has no member stok
StokeTxt.Properties.stoke</property>|NoSuchThing.Properties.stoke</property>|entity GlobalGameState: the transition from GAME_RUNNING to GAME_OVER is never taken: the path #NoSuchThing.Properties.stoke leads nowhere, as no entity or template is named NoSuchThing
<fileName>SkySM.png|<fileName>SkySM.pn|entity BGSKY: the file SkySM.pn cannot be loaded: Cannot read ASSETS/SkySM.pn: No such file or directory
<fileName>FrontPage.png|<fileName>FrontPage.pn|entity FrontBG: the file FrontPage.pn cannot be loaded: Cannot read ASSETS/FrontPage.pn: No such file or directory
<fileName>Tips.png|<fileName>levels|entity TipsPage: the file levels cannot be loaded: Cannot read ASSETS/levels: Not a regular file
<fileName>Hows.png|<fileName>TheGnar.mp3|entity HowToScreen: the file TheGnar.mp3 cannot be loaded: Cannot decode ASSETS/TheGnar.mp3: The file is not a PNG, JPEG or GIF image.
filename="ATLAS_ONE.png"|filename="ATLAS_ONE.pn"|entity SnowBallCountGraphic: the file ATLAS_ONE.pn cannot be loaded: Cannot read ASSETS/ATLAS_ONE.pn: No such file or directory
filename="ATLAS_ONE.json"|filename="Empty.json"|entity SnowBallCountGraphic: the file Empty.json cannot be loaded: The file ASSETS/Empty.json is empty.
filename="BeatUp.fnt"|filename="BeatUp.fn"|entity TopScoreLabel: the file BeatUp.fn cannot be loaded: Cannot read ASSETS/BeatUp.fn: No such file or directory
filename="BeatUp.png"|filename="SnowFlake.mp3"|entity TopScoreLabel: the file SnowFlake.mp3 cannot be loaded: Cannot decode ASSETS/SnowFlake.mp3: The file is not a PNG, JPEG or GIF image.
filename="TheGnar.mp3"|filename="TheGnar.mp"|entity GlobalGameState: the file TheGnar.mp cannot be loaded: Cannot read ASSETS/TheGnar.mp: No such file or directory
filename="HooRaaay.mp3"|filename="Tips.png"|entity ShoutOut: the file Tips.png cannot be loaded: Cannot decode ASSETS/Tips.png: Malformed MP3 data
StokeTxt.Properties.stoke</property>|ThrowSnowBal.Spatial.x</property>|entity GlobalGameState: the transition from GAME_RUNNING to GAME_OVER is never taken: the path #ThrowSnowBal.Spatial.x leads nowhere, as no entity or template is named ThrowSnowBal
StokeTxt.Properties.stoke</property>|ThrowSnowBall.Nope.x</property>|entity GlobalGameState: the transition from GAME_RUNNING to GAME_OVER is never taken: the path #ThrowSnowBall.Nope.x leads nowhere, as what the template ThrowSnowBall spawns has no component Nope
<value>0</value>|<value>zero</value>|entity GlobalGameState: the transition from GAME_RUNNING to GAME_OVER is never taken: the path #StokeTxt.Properties.stoke leads to a number, and no number reads zero
<defaultState>GAME_STARTED</defaultState>|<defaultState>GAME_STARTD</defaultState>|entity GlobalGameState: the default state is never entered: the state machine GameStateMachine has no state GAME_STARTD, only GAME_STARTED, SCENE_SETUP, GAME_LOADED, GAME_RUNNING, GAME_PAUSED, GAME_OVER
<defaultState>Riding</defaultState>|<defaultState>Ridin</defaultState>|entity BirdRed: the default state is never entered: the state machine BirdState has no state Ridin, only Riding, Dead, RidingReset, Hurt
<property>@BasicSpatial.x</property>|<property>@BasicSpatial.xx</property>|entity FrontBG: the setter sets nothing: the path @BasicSpatial.xx leads nowhere, as the component BasicSpatial has no member xx
<defaultAnimation>Riding</defaultAnimation>|<defaultAnimation>Ridin</defaultAnimation>|entity BirdRed: the default animation is never played: the animation controller BirdAnimations has no animation Ridin, only Riding, Hurt
<sceneViewName>SceneView_0</sceneViewName>|<sceneViewName>SceneView_</sceneViewName>|entity Scene_478F8DE0-C350-D135-F9C9-937EDA04B1CB: the scene Scene0 shows nothing: no scene view is named SceneView_
<width>1920</width>|<width>0</width>|sceneView defaultSceneView: the view shows nothing: its width holds '0', which is no finite number above 0
<width>1920</width>|<width>wide</width>|sceneView defaultSceneView: the field width is left out: it holds 'wide', which is no number
<height>1080</height>|<height>NaN</height>|sceneView defaultSceneView: the view shows nothing: its height holds 'NaN', which is no finite number above 0
<entityName>ThrowSnowBall</entityName>|<entityName>ThrowSnowBal</entityName>|entity SnowballThrowButton: the spawn makes nothing: no entity or template is named ThrowSnowBal
<methodReference>@Music.pause</methodReference>|<methodReference>@Music.paus</methodReference>|entity GlobalGameState: the call calls nothing: the path @Music.paus leads nowhere, as the component Music has no member paus
<toProperty>@BasicSpatial.x</toProperty>|<toProperty>@BasicSpatial.xx</toProperty>|entity FrontBG: the condition tests nothing: the path @BasicSpatial.xx leads nowhere, as the component BasicSpatial has no member xx
componentReference="Scene_478F8DE0-C350-D135-F9C9-937EDA04B1CB" componentName="SpatialManager"|componentReference="NoScene" componentName="SpatialManager"|entity GlobalGameState: the field spatialManager is left out: no entity is named NoScene
          <spriteSheet componentName="SpriteSheet" />|          <spriteSheet />|entity BirdRed: the field spriteSheet is left out: it takes a component, which only componentName or componentReference names
<repeatCount>1</repeatCount>|<repeatCount>one</repeatCount>|entity SnowballThrowButton: the field repeatCount is left out: it holds 'one', which is no number
<inputType>PropertyReference</inputType>|<inputType>Expression</inputType>|entity GlobalGameState: the field inputType is left out: it holds 'Expression', which is none of 'PropertyReference' and 'ExpressionReference'
<conditionalOperand>&gt;</conditionalOperand>|<conditionalOperand>=></conditionalOperand>|entity GlobalGameState: the field conditionalOperand is left out: it holds '=>', which is none of '=', '!=', '>', '>=', '<', '<=', 'true', 'false', 'isset' and 'isnotset'
<objectReference name="GlobalGameState" />|<groupReference name="SceneEntities" /><objectReference name="GlobalGameState" />|group SceneEntities: the group SceneEntities cannot be built: the group SceneEntities brings itself (SceneEntities brings SceneEntities)
<component name="ShowOrHide" type="com.orvane.dve.triggers.RulesComponent">|<component type="com.orvane.dve.triggers.RulesComponent" name="SetPosition">|entity FrontBG: the component SetPosition is left out: the entity has a component of that name already
<objectReference name="FrontBG" />|<objectReference name="FrontBG" /><objectReference name="FrontBG" />|group SceneEntities: FrontBG is left out here: the entity FrontBG is built already, and a second of its name would stand in its place
<scale>1</scale>|<scale>1000000000</scale>|entity Scene_478F8DE0-C350-D135-F9C9-937EDA04B1CB: the field scale is left out: it cannot be set to '1000000000': The scale must be from 0.001 to 100000 pixels to a world unit: the world holds nothing past 1000000000 units, nor finer than 0.00001, and a level needs a million pixels held and one told apart.
<radius>47.67598976424087</radius>|<radius>0</radius>|entity EggRed: the field radius is left out: it cannot be set to '0': A collision circle needs a finite centre, and a radius that its shapeScale leaves at 0.00001 world units or more.
<_ type="int">0</_>|<_-1 type="int">0</_-1>|entity BirdBlack: the item _-1 is left out: an item of a list is _, or _ and its index, a whole number below 1048576
<_ type="int">0</_>|<_99999999999999999999 type="int">0</_99999999999999999999>|entity BirdBlack: the item _99999999999999999999 is left out: an item of a list is _, or _ and its index, a whole number below 1048576
EOF
# What one line cannot change: the first collision polygon cut to its first vertex or flattened by its scale, and an
# entity Fan after the group's first whose objectReferences fan out past the bound of a build, which leaves out all
# that follows it; what refers to that, as the first entity's paths do, is not named as well. Each edit gives the line
# of the fault.
cut_polygon() {
    perl -0pi -e 's#(<vertices>\s*<_ type="Point">.*?</_>).*?(\s*</vertices>)#$1$2#s' "$level"
    grep -n -m 1 '<vertices>' "$level" | cut -d : -f 1
}
flatten_polygon() {
    local line
    line=$(grep -n -m 1 '<shapeScale>' "$level" | cut -d : -f 1)
    sed -i "$((line + 1))s#<x>1</x>#<x>0</x>#" "$level"
    echo "$line"
}
add_fan() {
    local step refs fan='<entity name="Fan"><component name="D" type="com.dorvik.engine.components.DataComponent">'
    fan+='<a objectReference="Fan0" /></component></entity>'
    for ((step = 0; step < 17; step++)); do
        refs="<a objectReference=\"Fan$((step + 1))\" /><b objectReference=\"Fan$((step + 1))\" />"
        ((step < 16)) || refs=
        fan+="<template name=\"Fan$step\"><component name=\"D\" "
        fan+="type=\"com.dorvik.engine.components.DataComponent\">$refs</component></template>"
    done
    sed -i "0,\#<group name=\"SceneEntities\">#s##$fan&#" "$level"
    sed -i '0,\#<objectReference name="GlobalGameState" />#s##&<objectReference name="Fan" />#' "$level"
    grep -n -m 1 -F '<entity name="Fan">' "$level" | cut -d : -f 1
}
while IFS='|' read -r edit said; do
    for dev in "" --dev; do
        rm -rf "$work/assets" && cp -r "$bin/../assets" "$work/assets"
        ends_naming_once "$level, line $($edit), $said" "$edit" $dev
    done
done <<'EOF'
cut_polygon|entity BirdRed: the field vertices is left out: it cannot be set to '(x=-20, y=15)': A collision polygon needs three corners or more that enclose an area.
flatten_polygon|entity BirdRed: the field shapeScale is left out: it cannot be set to '(x=0, y=1)': A collision polygon needs three corners or more that enclose an area.
add_fan|entity Fan: its objectReferences, and theirs, would build more than 100000 entities: those past that are left out, among them BGSKY, BGMountains, BGSlope,
EOF

# A group that the descriptor names and that no level file holds is named where the descriptor names it, and none of
# the level's groups is built: what the others refer to in it is not named as well.
descriptor=$work/assets/levels/LevelsDescriptor.xml
for dev in "" --dev; do
    rm -rf "$work/assets" && cp -r "$bin/../assets" "$work/assets"
    sed -i '0,\#<group name="Scene">#s##<group name="Scen">#' "$level"
    ends_naming_once "$descriptor, line $(grep -n -m 1 -F '<group name="Scene"/>' "$descriptor" | cut -d : -f 1), \
group Scene: level 0 cannot be built: no level file holds a group named Scene, only Scen, SceneEntities" \
        '<group name="Scen">' "$dev" "$descriptor"
done

# A transition's path to what a template spawns is no fault of the level: in both builds the game starts and says
# nothing, and the path reads the thrown snowball while it flies.
cat "$(dirname "$0")/startRun.drive" - >"$work/throw.drive" <<'EOF'
touch 0 down 1788 920
ticks 4
touch 0 up 1788 920
ticks 4
get #ThrowSnowBall.Spatial.x
EOF
for dev in "" --dev; do
    rm -rf "$work/assets" && cp -r "$bin/../assets" "$work/assets"
    sed -i '0,\#StokeTxt.Properties.stoke</property>#s##ThrowSnowBall.Spatial.x</property>#' "$level"
    check ok '' "$bin/quillmoor-drive" --assets "$work/assets" $dev "$work/throw.drive"
    [[ $(grep -vc '^MESSAGE: ' "$work/err") == 0 && $(tail -n 1 "$work/out") =~ ^[0-9.]+$ ]] || {
        echo "With a transition to the thrown snowball ${dev:+and $dev }the game did not play it silently:" &&
            cat "$work/out" "$work/err" && failures=$((failures + 1))
    }
done

# The tour that the checks below play.
sed 's/ && Entity\.GlobalGameState\.Music\.playing$//' "$(dirname "$0")/../scenarios/tour-large.drive" >"$work/tour.drive"
# An expression that fails as the game runs is named once, in both builds, where it is written, though it fails
# each time that it runs, and the tour plays on.
for dev in "" --dev; do
    rm -rf "$work/assets" && cp -r "$bin/../assets" "$work/assets"
    sed -i 's/setPoint(-Self.Properties.speed , -45 )/setPoint(-Self.Nope.speed , -45 )/' "$level"
    fault="$level, line $(grep -n -m 1 -F 'Self.Nope.speed' "$level" | cut -d : -f 1), entity YetiOb: Run-time error in \
\"setPoint(-Self.Nope.speed , -45 )\": Cannot access property speed of undefined."
    check ok "$fault" "$bin/quillmoor-drive" --assets "$work/assets" $dev "$work/tour.drive"
    [[ $(grep -c -F "$fault" "$work/err") == 1 ]] ||
        { echo "With a failing expression ${dev:+and $dev }the game did not name it once:" && cat "$work/err" &&
            failures=$((failures + 1)); }
done

# With --dev, a font, a font's picture, a sound or a picture that is missing is named once however many things
# use it, by one line, and each line of the log is said once, through a tour that catches flakes.
for file in score.fnt score.png SnowFlake.mp3 FrontPage.png; do
    rm -rf "$work/assets" && cp -r "$bin/../assets" "$work/assets"
    rm "$work/assets/$file"
    check ok "Resource ./$file failed to load" "$bin/quillmoor-drive" --dev --assets "$work/assets" "$work/tour.drive"
    [[ $(grep -c "$work/assets/$file" "$work/err") == 1 && -z $(sort "$work/err" | uniq -d) ]] || {
        echo "Without $file the game did not say each line once, naming it once:" &&
            sort "$work/err" | uniq -c | sort -rn | head && failures=$((failures + 1))
    }
done

# A picture too small for what its file places on it: an atlas's ends the game, naming the picture and its frame
# list; a font's is named once, also with --dev, and its texts show as without the picture. So does a frame list
# that holds fewer frames than the game shows.
rm -rf "$work/assets" && cp -r "$bin/../assets" "$work/assets"
convert -size 1x1 xc:red PNG32:"$work/assets/ATLAS_ONE.png"
check 1 "The file $work/assets/ATLAS_ONE.png cannot be used: It is 1x1 pixels, too small for the frames that \
ATLAS_ONE.json names, which need 2044x1004." drive 'frames 60' --assets "$work/assets"
rm -rf "$work/assets" && cp -r "$bin/../assets" "$work/assets"
python3 - "$work/assets/ATLAS_ONE.json" <<'EOF'
import json, sys
with open(sys.argv[1]) as read:
    atlas = json.load(read)
atlas["frames"] = atlas["frames"][:60]
with open(sys.argv[1], "w") as written:
    json.dump(atlas, written, indent=2)
EOF
check 1 "The file $work/assets/ATLAS_ONE.json cannot be used: It lists 60 frames, and the game shows frames 0 to \
122." drive 'frames 60' --assets "$work/assets" --dev
rm -rf "$work/assets" && cp -r "$bin/../assets" "$work/assets"
convert -size 1x1 xc:red PNG32:"$work/assets/score.png"
check ok "score.png cannot be used: It is 1x1 pixels, too small for the glyphs that score.fnt places on it, which \
need 512x64." drive $'frames 60\nget #ScoreTxt.Renderer.fontName' --assets "$work/assets" --dev
printed Arial
[[ $(grep -vc '^MESSAGE: ' "$work/err") == 1 ]] || { echo "A 1x1 score.png was not named exactly once:" &&
    cat "$work/err" && failures=$((failures + 1)); }

exit $((failures > 0))
