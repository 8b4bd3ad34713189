<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A night-time artillery duel for one or two players.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the player file in DIR (default: $VARNHOLT_DATA_DIR, else $XDG_DATA_HOME/Varnholt).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed the random source with N, so a set can be played again exactly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak the language CODE (de, fr, ...) instead of the desktop&apos;s; en for English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--data-dir needs a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang needs a language code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 up, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1: is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be created</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Varnholt needs a graphical desktop, and no display is set (DISPLAY is empty).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varnholt needs a graphical desktop, and the display &quot;%1&quot; could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FriendMail</name>
    <message>
        <source>&apos;%1&apos; computer game from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I just came across this &apos;Artillery Game&apos; from %1, called &apos;%2&apos; that is really addictive, and I thought you might want to know about it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can download and install it for free at %1&apos;s web site (%2). The direct download link is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check it out if you want and tell me what you think about it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>%1 is a folder, where the program keeps its lock file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The old lock file %1 could not be removed: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock file %1 could not be created: the folder %2 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock file %1 could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerFile</name>
    <message>
        <source>Could not write the new contents of %1 to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not put %1 in place of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>player %1 could not be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerGrid</name>
    <message>
        <source>&lt;Double-Click to Select Player|^Sets Played/Won|^Average Score|^Current Ranking|Rec#Holder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintText</name>
    <message>
        <source>(page %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>Varnholt: no sound device found; the game plays silently.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Standard</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not establish an internet connection!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Varnholt is an artillery duel for two players, or for one player against the computer at skill Poor, Fair or Good. Two guns face each other across a hilly battlefield under the night sky, each with 100 men at the start of a round.

The players take turns. Set the muzzle speed and the elevation of your gun with the sliders, then press Shoot and watch the shell fly under gravity (and under wind, when Wind is on). A direct hit on the enemy gun wins the round, and a shell that bursts on your own position loses it. A near miss kills some of the enemy&apos;s men; after every shot that decides nothing, a few of your own men desert, and a side with no men left loses the round.

A set has 5, 10 or 20 rounds. After each round a summary shows the score with a remark from the computer, and after the set the Player List records everybody&apos;s standings.

Meteors and lightning light up the night while you think. Press F1 in the Player List for the whole manual.</source>
        <comment>1000</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Player List is where every game begins. It shows all the players who have been added, with the sets each has played and won, the average score and the current ranking. The list is kept in the file Varnholt.Data in your own data folder (~/.local/share/Varnholt unless the game is started with --data-dir), so the standings are there again the next time you play.

Adding players. When the list is empty, the game says so and asks you to add players first. Press the Add button, type a name of up to 20 characters and confirm it; the name must not be in the list already. The Change button renames the highlighted player and the Delete button (or the Delete key) removes the highlighted player after asking you to make sure. A new player starts at the bottom of the list with no sets played, no average and no ranking; the ranking is worked out as soon as the player has finished a set.

Choosing the players. Double-click a name (or highlight it and press Enter) to make that player Player 1. Then double-click a second name, or tick the &quot;Play the Computer!&quot; box to play against the computer. The set starts as soon as the second player is chosen. If you picked the wrong first player, double-click the name in the Player 1 frame to let it go again; the same name cannot take both places. When you play the computer, the game first asks how well the computer should shoot: Poor, Fair or Good.

The options. The second tab, The Options, holds the choices that apply to every set: the size of the battlefield (Small, Normal or Large), the number of rounds in a set (5, 10 or 20; 10 unless you choose otherwise) and, where your desktop can show it, windows that fade in and out. The choices are remembered for the next time.

The other buttons. The Help button (or F1) opens this manual, the mail button writes a mail telling a friend about the game, and the Quit button (or Esc) ends the program after asking whether you are sure.</source>
        <comment>1100</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A game is a set of rounds, 10 unless you have chosen 5 or 20 on the options tab of the Player List. Every round is fought on a newly drawn battlefield, and both guns start every round with 100 men. In the first round the starting player is drawn by chance (a human always starts against the computer); after that, the loser of the previous round fires first.

Aiming. On your turn your controls are enabled and the other player&apos;s are greyed. Set the muzzle speed (100 to 999) and the angle of elevation (10 to 90 degrees) with your two sliders, then press Shoot, press Enter, or click on your own gun. The arrow keys move a slider by one step, Page Up and Page Down by ten steps of speed or five degrees of angle, and Tab moves between the controls, so the whole game can be played from the keyboard. Think about the conditions and about where your last shell landed, and correct from there.

The field. The frame of each player shows the name, the speed and angle set and the men still at the gun; the round number and the game speed are shown as well. On the Small field only the frame of the player whose turn it is can be seen. The shell may rise high above the top of the window, out of sight, and come down again, so a steep shot is not lost just because it leaves the picture; a shell that leaves the field on the left or right is lost.

Playing the computer. When the computer is your opponent it always plays the right-hand gun and you fire first in the first round. On its turn the controls are greyed while it sets its own speed and angle and fires; like any player it learns from where its last shell came down. At Good it closes in on your gun quickly, at Poor it takes its time.

What a shell does. A shell that lands on the enemy gun destroys it and wins the round. A shell that lands on your own gun loses the round. A shell that bursts close to the enemy gun, a near miss, kills some of its men: the closer the burst, the more men are lost. A shell that flies off the side of the field kills nobody. After every shot that does not decide the round, between 1 and 15 of the shooter&apos;s own men desert. A gun with no men left is abandoned: its player loses the round when his next turn comes.

Between rounds. When a round is decided, a round summary shows the rounds won, the men killed in this round and in the whole set by each player, with a remark from the computer. After the last round a set summary names the winner of the set, decided by set points: one point for every three enemy men killed in the set, plus seven points for every round won. When it is closed, the standings of both players are updated, the Player List is re-ranked and shown again.

Options during the game. The Game Speed slider sets how fast shells, bursts and meteors move; the Sound box switches the game&apos;s sounds on or off; Trajectory leaves the path of every shell drawn on the field; Meteors and Lightning show the night-sky events while the players are idle; Wind adds a wind that changes every round and is shown beside the box, with its strength and its direction. These choices are kept for the next set.

The night sky. Meteors and lightning come only while the player whose turn it is has left the controls alone for at least 12 seconds, and never while a shell is in the air. A meteor streaks across the sky and, if it reaches the ground, bursts there with a crater; a lightning strike draws up to four jagged bolts and is followed by thunder. Neither of them harms the guns or their men.

Leaving a set. Press Quit or Esc to leave the set. In the middle of a set the game asks whether you are sure; a set that is left before its last round is lost: its results are not recorded and nobody is re-ranked.</source>
        <comment>1200</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAME TIPS
----------------------------------------

Strike early
----------------------------------------
Each gun begins a round with 100 men, and after every shot that does not decide the round a few of the shooter&apos;s men desert. A direct hit credits the shooter with all the men the enemy still had at that moment, so the sooner you destroy the enemy, the more kills you are credited with. A round that drags on costs both sides men and brings in fewer points.

How the set is won
----------------------------------------
The winner of a set is decided by rounds won and by enemy killed: every round won is worth seven set points, and every three enemy men killed in the set are worth one more. A player who wins fewer rounds can still take the set with many early hits and near misses.

Speed and angle
----------------------------------------
Use the angle to clear the hills between the guns and for large corrections left or right; use the speed for small corrections. If your shell comes down right on the enemy gun but does not explode there, you are a hair too short or too long: change the speed by one or two steps and try again. With the wind on, remember that it pushes every shell the same way for the whole round, and the longer a shell is in the air, the further it drifts.

Game speed
----------------------------------------
The game speed starts at 50. Move the Game Speed slider until the flight of a shell looks right to you: lower is slower, higher is faster. When a set ends or you leave it after changing the speed, the game asks whether to keep the new speed for the next time.

Playing the computer
----------------------------------------
The computer&apos;s results are not recorded unless it is in the Player List. Add a player named exactly &quot;Computer&quot;: that entry is then chosen as the computer opponent, and its sets, average and ranking are kept like anyone&apos;s.</source>
        <comment>1300</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After every completed set, when the set summary is closed, the standings of the two players are brought up to date and everybody in the Player List is rated again.

The scores. Each player&apos;s score for the set is the set points of the set summary: one point for every three enemy men killed in the set, plus seven points for every round won. The set is added to the player&apos;s sets played, the winner also gets a set won, and the average score becomes the total of all the player&apos;s set points divided by the sets played (a new player&apos;s earlier total counts as 1).

The rating. Every player who has finished at least one set then gets a rating worked out from the average score, the sets won and the sets played:

rating = 1000 - average x (won + 0.01) / (played + 0.01) + (won + 0.05) + (played + 0.025)

A lower rating is better. A high average counts most, especially when many of the sets played were won; the sets themselves add a little, so an average earned in fewer sets ranks slightly higher. The list is sorted by rating, best first, and each rated player&apos;s ranking is his place in the list. Players who have not finished a set yet have no ranking and are listed together after those whose rating is better than theirs.

When the list has only one player, his results are recorded but nobody is re-ranked. A set that is left before its last round changes nobody&apos;s standings.

The computer is rated like everyone else when it is in the list as a player named &quot;Computer&quot;.</source>
        <comment>1400</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varnholt is made by Zor Software.

We would be glad to hear from you: questions, ideas for the game, or simply the story of your best shot.

E-mail: use &quot;Email Zor Software&quot; in the Help Topics menu, and your mail program opens a new mail to us.

Web: use &quot;Visit Zor Software&apos;s Web Page&quot; in the Help Topics menu to see our other games and the latest version of Varnholt.

Thank you for playing!</source>
        <comment>1900</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You just shot yourself. (Thought you&apos;d want to know...)</source>
        <comment>2000</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Many would consider that rather destructive behavior--</source>
        <comment>2001</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The OTHER guy! The OTHER guy! (Hang in there, buddy)</source>
        <comment>2002</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouch! That was a bit silly, don&apos;t you think?</source>
        <comment>2003</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just a little itty bitty bit off the mark, don&apos;t you think?</source>
        <comment>2004</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cute-- what do you do for an encore?</source>
        <comment>2005</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Things aren&apos;t THAT bad, are they?</source>
        <comment>2006</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My blind senile great-grandmother did that once...</source>
        <comment>2007</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look, if you want to quit, just say so!</source>
        <comment>2008</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My, my-- aren&apos;t we fumbly today!</source>
        <comment>2009</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put your glasses on! Go for the OTHER one!!!</source>
        <comment>2010</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Was that a cry for help, or just really bad aim?</source>
        <comment>2011</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just call your therapist and get more medication, okay?</source>
        <comment>2012</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have we been skipping our medication lately?</source>
        <comment>2013</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wow! I bet the other player liked THAT shot!</source>
        <comment>2014</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you do that on purpose?</source>
        <comment>2015</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer suicide-- Who would&apos;ve guessed?!</source>
        <comment>2016</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need help? Call 1-900-Who-Cares!!</source>
        <comment>2017</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There&apos;s all kinds of self-abuse, I know, but--</source>
        <comment>2018</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next time, try adjusting the-- oh, never mind!</source>
        <comment>2019</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressing the (Esc) key just isn&apos;t your style, huh?</source>
        <comment>2020</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let me guess: You&apos;re incredibly bored, right?</source>
        <comment>2021</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wouldn&apos;t sleeping pills be a little less drastic?</source>
        <comment>2022</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take some medication and chill out!</source>
        <comment>2023</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Man, am I hot or WHAT?!</source>
        <comment>2100</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wow, right in the belly, huh? (Yesssssssss!!!!)</source>
        <comment>2101</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get a mop, your blood&apos;s everywhere!</source>
        <comment>2102</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blowing you up is so much fun (and so EASY)!</source>
        <comment>2103</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&apos;mon-- do you enjoy such utter humiliation?</source>
        <comment>2104</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I did that shot with my serial ports closed!</source>
        <comment>2105</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I shot that one with one circuit tied behind my chip!</source>
        <comment>2106</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you have Wimp-Flakes for breakfast?</source>
        <comment>2107</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s the use? I&apos;m just too good for you!</source>
        <comment>2108</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe your Aunt Matilda can sit in for you...</source>
        <comment>2109</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I can&apos;t remember the last time it was so easy to win!</source>
        <comment>2110</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That weren&apos;t no tree falling on your head, bud!</source>
        <comment>2111</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you&apos;re ready for me?</source>
        <comment>2112</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe you should lower my skill level down to `Total Dufus&apos;!</source>
        <comment>2113</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why don&apos;t you press the (Esc) key and end this now?</source>
        <comment>2114</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This hurts me more than it hurts you...  NOT!!!</source>
        <comment>2115</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m using all of my processing power to defend againt THIS?</source>
        <comment>2116</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just a glutton for punishment, huh?</source>
        <comment>2117</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stick around for some more of the same!</source>
        <comment>2118</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have to admire your willingness to take on such abuse...</source>
        <comment>2119</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another round, another beating...</source>
        <comment>2120</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give up yet?</source>
        <comment>2121</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If I were you, I&apos;d be SO embarassed!</source>
        <comment>2122</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I hope no one sees how bad I&apos;m trouncing you!</source>
        <comment>2123</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your life insurance paid up?</source>
        <comment>2124</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I bet you wait until no one&apos;s around before you play me!</source>
        <comment>2125</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some say I re-define the concept of BAAAAD, you know?</source>
        <comment>2126</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What can I say?  I&apos;m so bad, I&apos;m good!</source>
        <comment>2127</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must love pain, buddy!</source>
        <comment>2128</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s kind of like I&apos;m a big boot, and you&apos;re an anthill...</source>
        <comment>2129</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I love that big bright yellow flash-- don&apos;t you?!</source>
        <comment>2130</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ah, the subtle difference between machoism and masochism!</source>
        <comment>2131</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must love the sound of close explosions!</source>
        <comment>2132</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ahh, the flash of destruction under the moonlight...</source>
        <comment>2133</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you seeking philosophical wisdom through failure?</source>
        <comment>2134</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well, I felt sorry for you, so...</source>
        <comment>2200</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boy, you lucked out with THAT one!</source>
        <comment>2201</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have to let you win every once in a while...</source>
        <comment>2202</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You know I LET you win that one, right?</source>
        <comment>2203</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My math co-processor must&apos;ve glitched on me...</source>
        <comment>2204</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t get the big-head, dude!</source>
        <comment>2205</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why don&apos;t you take a break, okay?</source>
        <comment>2206</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You realize that I&apos;m just hustling you, don&apos;t you?</source>
        <comment>2207</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does that help your ego any?</source>
        <comment>2208</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So I lost this round-- so WHAT?!</source>
        <comment>2209</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oh, yeah? Just wait until the NEXT round!</source>
        <comment>2210</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouch! Hey, take it easy!</source>
        <comment>2211</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This don&apos;t mean nothin&apos;-- you&apos;re still going to lose!</source>
        <comment>2212</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okay, that&apos;s it, buddy... No more `Mister Nice Guy&apos;!</source>
        <comment>2213</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I can&apos;t believe how lucky you are!</source>
        <comment>2214</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oh, yeah? Up my skill level and see what happens!</source>
        <comment>2215</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What-EVER!</source>
        <comment>2216</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m just letting you get overconfident...</source>
        <comment>2217</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do that one more time and I&apos;ll reboot!</source>
        <comment>2218</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Careful! Don&apos;t get too big for your britches!</source>
        <comment>2219</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wow! Home run!</source>
        <comment>2300</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole in one!  Not bad at all!!</source>
        <comment>2301</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand Slam!</source>
        <comment>2302</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Man! That was good, dude...</source>
        <comment>2303</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da datta da dat... B-b-b-bad to the BONE!!!</source>
        <comment>2304</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hey, yo&apos; mama!</source>
        <comment>2305</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artillery Ace, huh?</source>
        <comment>2306</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What an incredible shot!</source>
        <comment>2307</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It don&apos;t get no better than that, buddy!</source>
        <comment>2308</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What luck!!!</source>
        <comment>2309</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oh, yeah? Do it again!</source>
        <comment>2310</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yeah, right... happens all the time.</source>
        <comment>2311</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you a physics major or something?</source>
        <comment>2312</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well, sizzle my CPU!</source>
        <comment>2313</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well, you&apos;re just REALLY hot, huh?</source>
        <comment>2400</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Man, you are SO BAD!</source>
        <comment>2401</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My, my-- aren&apos;t we the wild one today?</source>
        <comment>2402</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you on steroids?</source>
        <comment>2403</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ow! My motherboard chips are SMOKIN&apos;!</source>
        <comment>2404</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouch! Not so fast!!</source>
        <comment>2405</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speedy Gonzales... you are some kinda fast!</source>
        <comment>2406</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wow! High body count on that one!!</source>
        <comment>2407</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait a minute, now... are you cheating?</source>
        <comment>2408</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No fair using calculus to figure the angles!</source>
        <comment>2409</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have to admit-- that was good shooting...</source>
        <comment>2410</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you&apos;re hot, you&apos;re HOT!</source>
        <comment>2411</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okay, keyboard whiz...</source>
        <comment>2412</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Like, SMOKIN&apos;, dude!</source>
        <comment>2413</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you using a calculator?</source>
        <comment>2414</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you megadosing on vitamins or something?</source>
        <comment>2415</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does your teacher know you&apos;re this good at physics?</source>
        <comment>2416</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hare core keyboard warrior, huh?</source>
        <comment>2417</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The blood is everywhere!</source>
        <comment>2418</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m looking for psychological significance here...</source>
        <comment>2500</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is part of a subtle strategy, right?</source>
        <comment>2501</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Such brilliant strategy...</source>
        <comment>2502</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well, whatever it takes to get the job done, huh?</source>
        <comment>2503</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I think I see through your plan (Ha, ha!!!)</source>
        <comment>2504</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ah, the brain is a mysterious organ...</source>
        <comment>2505</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well, you have your good days, and your bad days...</source>
        <comment>2506</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;ve seen worse (and I&apos;ve definitely seen better)</source>
        <comment>2507</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game is not THAT hard, you know?</source>
        <comment>2508</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is this a subtle hustling technique or something?</source>
        <comment>2509</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My grandmother might give you a good game...</source>
        <comment>2510</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediocrity runs in a lot of families...</source>
        <comment>2511</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Competiveness ain&apos;t yer long suit, hmmm?</source>
        <comment>2512</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You see, the concept is to win by playing WELL...</source>
        <comment>2513</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yeah, well-- I&apos;m bored, too.</source>
        <comment>2514</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...whatEVER...</source>
        <comment>2515</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ho, hum...</source>
        <comment>2516</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you trying to bore your opponent into submission?</source>
        <comment>2517</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wake me up when you&apos;re done here...</source>
        <comment>2518</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If there&apos;s a game plan here, it&apos;s WELL hidden...</source>
        <comment>2519</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe your biorythms are out of phase...</source>
        <comment>2520</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&apos;mon, now... you can get better use out of my CPU than this!</source>
        <comment>2521</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I know a lobotomy patient who plays like you...</source>
        <comment>2600</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I bet you can&apos;t play checkers worth a flip, either!</source>
        <comment>2601</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you take your momma&apos;s medication or something?</source>
        <comment>2602</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next time, try increasing the-- oh, never mind!</source>
        <comment>2603</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you in the sub-ROOKIE league?</source>
        <comment>2604</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you `finger-dyslexic&apos;?</source>
        <comment>2605</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Took you long enough, math whiz!</source>
        <comment>2606</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My comatose uncle shoots better than that!</source>
        <comment>2607</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just don&apos;t feel like playing, or what?</source>
        <comment>2608</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okay-- where are your reading glasses?</source>
        <comment>2609</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is your CPU speaking-- try CALCULATING...</source>
        <comment>2610</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let me guess: You&apos;re REALLY new at this, right?</source>
        <comment>2611</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You see, when there&apos;s a hill in the way-- oh, forget it...</source>
        <comment>2612</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I know... the lightning distracts you, right?</source>
        <comment>2613</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe it&apos;ll be daylight soon, and you can see better...</source>
        <comment>2614</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You know, night blindness affects some worse than others...</source>
        <comment>2615</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinda looks like a couple of RECRUITS playing...</source>
        <comment>2616</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try aiming with your eyes open...</source>
        <comment>2617</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe if you cut down on your salt intake...</source>
        <comment>2618</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe you should stick to tic-tac-toe...</source>
        <comment>2619</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First-time player, right?</source>
        <comment>2620</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My grandmother played like this (the very FIRST game)</source>
        <comment>2621</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is your last name `Gump&apos;?</source>
        <comment>2622</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good set, you guys!</source>
        <comment>2700</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nice playing!</source>
        <comment>2701</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wanna try another set?</source>
        <comment>2702</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well, that didn&apos;t take too long, did it?</source>
        <comment>2703</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good thing ya&apos;ll are done, &apos;cause a bad storm&apos;s coming in...</source>
        <comment>2704</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasn&apos;t that fun?! (If you won, that is...)</source>
        <comment>2705</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another set tucked away, another set awaits...</source>
        <comment>2706</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&apos;mon... just one more set!</source>
        <comment>2707</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isn&apos;t this just too much fun!</source>
        <comment>2708</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you ready for another set?</source>
        <comment>2709</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&apos;mon... you&apos;re not going to stop now, are you?</source>
        <comment>2710</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t you want to play one more set?</source>
        <comment>2711</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>Artillery Combat Game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>basVarnholt</name>
    <message>
        <source>Terminating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already loaded
and running on your computer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot make sure that only one copy of it runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It starts anyway; please start no second copy meanwhile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder for the Player List could not be created:
%1

Players cannot be saved until it can.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Player List of an older version
%1
could not be renamed to
%2:
%3

It is used under its old name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmGetPlayers</name>
    <message>
        <source>(The entry will be limited to 20 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Playing field size </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds per Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Form Fade effects </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> This effect is not available on your operating system </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 Player List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Player %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the
Computer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Help &lt;F1&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Add a New Player to the List </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Change the Highlighted Player&apos;s Name </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Delete the Highlighted Player </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Email a friend about this game! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Quit the Game &lt;Esc&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Player List could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged Player List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Player List file &quot;%1&quot; is damaged: only its first %2 players could be read.

Before the list is next changed, the damaged file is copied to &quot;%3&quot;, so nothing in it is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Player List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are currently no players in the Player List.

Please add players to the list, and then select them
by double-clicking on the players&apos; names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Player 1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Double-click to UNselect </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; has a character the Player List cannot store.

Please use the letters, digits and punctuation of Western European languages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Player List on disk has not been changed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click on a player&apos;s name first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That name is already in the Player List!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a Player&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player could not be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change name from %1

to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name could not be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to remove %1 from the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmGetSkillLevel</name>
    <message>
        <source> &amp;Poor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Fair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Select a Skill Level for Your Computer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmManual</name>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting the Players&apos; Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing the Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Player Rating System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Varnholt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Zor Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Zor Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Zor Software&apos;s Web Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit this Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Help Topics &lt;F1&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Finished &lt;Esc&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 - Help Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Topics
(F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Be sure your printer is ready! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Return
(Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no printer to print on: no printer is installed, or the print system is not running.

Would you like to save this topic as a PDF file instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Topic as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, Help Section: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file could not be written:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The topic could not be printed. Please check your printer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmNewUser</name>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome! Are you a new user? If so, then let&apos;s take a moment for a quick overview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this screen again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 - New User Overview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPlayGame</name>
    <message>
        <source>&amp;Shoot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit this Set &lt;Esc&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Skill level: Good)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Skill level: Fair)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Skill level: Poor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 Playing Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Click here to shoot </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Men Left: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 loses this round!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-

You can&apos;t shoot because you have no men left!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle:   %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Speed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit this set?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Speed Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I notice you&apos;ve changed the game speed setting.

Would you like to keep this speed setting from now on?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Enable Sounds </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trajectory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Show the flight trajectory </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meteors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Meteor Showers </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Lightning Display </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Wind Effects </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Shoot your Artillery Piece </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSummary</name>
    <message>
        <source>O&amp;kay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds Won -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kills this Round -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kills this Set -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hey </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Player List could not be updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Player List on disk has not been changed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hey %1,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins this Set!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins this Round!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &amp; %2--
Your overall rating and standing among other players
have been updated and recorded in the Player List.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmTitlePage</name>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Click here to email %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Click here to visit %1&apos;s web page </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Let&apos;s have some fun! </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
