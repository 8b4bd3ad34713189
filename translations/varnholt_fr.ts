<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Usage : %1 [options]</translation>
    </message>
    <message>
        <source>A night-time artillery duel for one or two players.</source>
        <translation>Un duel d&apos;artillerie nocturne pour un ou deux joueurs.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Keep the player file in DIR (default: $VARNHOLT_DATA_DIR, else $XDG_DATA_HOME/Varnholt).</source>
        <translation>Garder le fichier des joueurs dans DIR (par défaut : $VARNHOLT_DATA_DIR, sinon $XDG_DATA_HOME/Varnholt).</translation>
    </message>
    <message>
        <source>Seed the random source with N, so a set can be played again exactly.</source>
        <translation>Initialiser le hasard avec N, pour rejouer une partie à l&apos;identique.</translation>
    </message>
    <message>
        <source>Speak the language CODE (de, fr, ...) instead of the desktop&apos;s; en for English.</source>
        <translation>Parler la langue CODE (de, fr, ...) au lieu de celle du bureau ; en pour l&apos;anglais.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>--data-dir needs a folder.</source>
        <translation>--data-dir attend un dossier.</translation>
    </message>
    <message>
        <source>--lang needs a language code.</source>
        <translation>--lang attend un code de langue.</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 up, not &apos;%1&apos;.</source>
        <translation>--seed attend un nombre entier à partir de 0, pas « %1 ».</translation>
    </message>
    <message>
        <source>Watch the set kept in FILE.</source>
        <translation>Revoir la partie enregistrée dans FILE.</translation>
    </message>
    <message>
        <source>With --replay: check FILE without a display (exit 0: it agrees, 1: it does not, 2: unreadable).</source>
        <translation>Avec --replay : vérifier FILE sans écran (code 0 : conforme, 1 : non conforme, 2 : illisible).</translation>
    </message>
    <message>
        <source>--replay needs a file.</source>
        <translation>--replay attend un fichier.</translation>
    </message>
    <message>
        <source>--verify needs --replay FILE.</source>
        <translation>--verify attend --replay FILE.</translation>
    </message>
    <message>
        <source>Host a network duel, on PORT if one follows (default 47613).</source>
        <translation>Héberger un duel en réseau, sur PORT s&apos;il est donné (47613 sinon).</translation>
    </message>
    <message>
        <source>Join the network duel hosted at HOST (a name or address, :PORT optional).</source>
        <translation>Rejoindre le duel en réseau hébergé sur HOST (nom ou adresse, :PORT facultatif).</translation>
    </message>
    <message>
        <source>The four-digit join code of the duel (with --join; with --host, its own).</source>
        <translation>Le code d&apos;accès à quatre chiffres du duel (avec --join ; avec --host, le sien).</translation>
    </message>
    <message>
        <source>--host needs a port from 1 to 65535.</source>
        <translation>--host attend un port de 1 à 65535.</translation>
    </message>
    <message>
        <source>--host and --join cannot go together.</source>
        <translation>--host et --join ne vont pas ensemble.</translation>
    </message>
    <message>
        <source>--join needs a host.</source>
        <translation>--join attend un hôte.</translation>
    </message>
    <message>
        <source>--join needs --code NNNN.</source>
        <translation>--join attend --code NNNN.</translation>
    </message>
    <message>
        <source>--code goes with --host or --join.</source>
        <translation>--code va avec --host ou --join.</translation>
    </message>
    <message>
        <source>--code needs four digits, not &apos;%1&apos;.</source>
        <translation>--code attend quatre chiffres, pas « %1 ».</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>No answer from %1 within %2 seconds.</source>
        <translation>Aucune réponse de %1 en %2 secondes.</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>aucune adresse</translation>
    </message>
    <message>
        <source>%1 cannot be found (%2).</source>
        <translation>%1 est introuvable (%2).</translation>
    </message>
    <message>
        <source>No game answers at %1 port %2 (%3).</source>
        <translation>Aucun jeu ne répond sur %1, port %2 (%3).</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1: is not a folder</source>
        <translation>%1 : n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>could not be created</source>
        <translation>n&apos;a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Varnholt needs a graphical desktop, and no display is set (DISPLAY is empty).</source>
        <translation>Varnholt a besoin d&apos;un bureau graphique, et aucun écran n&apos;est indiqué (DISPLAY est vide).</translation>
    </message>
    <message>
        <source>Varnholt needs a graphical desktop, and the display &quot;%1&quot; could not be opened.</source>
        <translation>Varnholt a besoin d&apos;un bureau graphique, et l&apos;écran « %1 » n&apos;a pas pu être ouvert.</translation>
    </message>
</context>
<context>
    <name>Duel</name>
    <message>
        <source>The other game is Varnholt %1 (network protocol %2); this one is Varnholt %3 (network protocol %4). Both players need the same version.</source>
        <translation>L&apos;autre jeu est Varnholt %1 (protocole réseau %2) ; celui-ci est Varnholt %3 (protocole réseau %4). Les deux joueurs doivent avoir la même version.</translation>
    </message>
    <message>
        <source>That game already has its second player.</source>
        <translation>Ce jeu a déjà son second joueur.</translation>
    </message>
    <message>
        <source>The join code was not accepted.</source>
        <translation>Le code d&apos;accès n&apos;a pas été accepté.</translation>
    </message>
    <message>
        <source>The other game&apos;s share of the seed does not match what it promised: the game is refused.</source>
        <translation>La part de l&apos;autre jeu dans la graine ne correspond pas à sa promesse : le jeu est refusé.</translation>
    </message>
    <message>
        <source>The other game sent a message this game cannot accept, so the connection is closed: the set is abandoned.</source>
        <translation>L&apos;autre jeu a envoyé un message que celui-ci ne peut pas accepter ; la connexion est fermée et la partie abandonnée.</translation>
    </message>
    <message>
        <source>The other game sent a message this game cannot accept, so the connection is closed.</source>
        <translation>L&apos;autre jeu a envoyé un message que celui-ci ne peut pas accepter ; la connexion est fermée.</translation>
    </message>
    <message>
        <source>The connection to the other game was lost: the set is abandoned.</source>
        <translation>La connexion avec l&apos;autre jeu est perdue : la partie est abandonnée.</translation>
    </message>
    <message>
        <source>The connection to the other game was lost.</source>
        <translation>La connexion avec l&apos;autre jeu est perdue.</translation>
    </message>
    <message>
        <source>The other game has not answered for 15 seconds, so the connection is lost: the set is abandoned.</source>
        <translation>L&apos;autre jeu ne répond plus depuis 15 secondes ; la connexion est perdue et la partie abandonnée.</translation>
    </message>
    <message>
        <source>The other game has not answered for 15 seconds, so the connection is lost.</source>
        <translation>L&apos;autre jeu ne répond plus depuis 15 secondes ; la connexion est perdue.</translation>
    </message>
    <message>
        <source>The two games no longer agree: the set is abandoned</source>
        <translation>Les deux jeux ne concordent plus : la partie est abandonnée</translation>
    </message>
    <message>
        <source>The other player has left the set: the set is abandoned.</source>
        <translation>L&apos;autre joueur a quitté la partie : la partie est abandonnée.</translation>
    </message>
    <message>
        <source>The other player has left the set.</source>
        <translation>L&apos;autre joueur a quitté la partie.</translation>
    </message>
    <message>
        <source>%1 has left the set: the set is abandoned.</source>
        <translation>%1 a quitté la partie : la partie est abandonnée.</translation>
    </message>
    <message>
        <source>%1 has left the set.</source>
        <translation>%1 a quitté la partie.</translation>
    </message>
</context>
<context>
    <name>DuelSession</name>
    <message>
        <source>Port %1, join code %2</source>
        <translation>Port %1, code d&apos;accès %2</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Connected: pick your player</source>
        <translation>Connecté : choisissez votre joueur</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 est prêt</translation>
    </message>
    <message>
        <source>A wrong code was tried. Port %1, join code %2</source>
        <translation>Un mauvais code a été essayé. Port %1, code d&apos;accès %2</translation>
    </message>
    <message>
        <source>Checking the join code...</source>
        <translation>Vérification du code d&apos;accès...</translation>
    </message>
    <message>
        <source>A wrong code was tried.</source>
        <translation>Un code faux a été essayé.</translation>
    </message>
</context>
<context>
    <name>FriendMail</name>
    <message>
        <source>&apos;%1&apos; computer game from %2</source>
        <translation>Le jeu « %1 » de %2</translation>
    </message>
    <message>
        <source>I just came across this &apos;Artillery Game&apos; from %1, called &apos;%2&apos; that is really addictive, and I thought you might want to know about it.</source>
        <translation>Je viens de découvrir un jeu d&apos;artillerie de %1, qui s&apos;appelle « %2 » et dont on ne décroche plus. Je me suis dit que ça pourrait te plaire.</translation>
    </message>
    <message>
        <source>You can download and install it for free at %1&apos;s web site (%2). The direct download link is</source>
        <translation>Tu peux le télécharger et l&apos;installer gratuitement sur le site de %1 (%2). Le lien direct de téléchargement :</translation>
    </message>
    <message>
        <source>Check it out if you want and tell me what you think about it.</source>
        <translation>Jette un œil si tu veux, et dis-moi ce que tu en penses.</translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>%1 is a folder, where the program keeps its lock file.</source>
        <translation>%1 est un dossier, alors que le programme y garde son fichier de verrou.</translation>
    </message>
    <message>
        <source>The old lock file %1 could not be removed: %2.</source>
        <translation>L&apos;ancien fichier de verrou %1 n&apos;a pas pu être supprimé : %2.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be created: the folder %2 cannot be written.</source>
        <translation>Le fichier de verrou %1 n&apos;a pas pu être créé : le dossier %2 n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be created.</source>
        <translation>Le fichier de verrou %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, where the program keeps its lock file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire, alors que le programme y garde son fichier de verrou.</translation>
    </message>
</context>
<context>
    <name>PlayerFile</name>
    <message>
        <source>Could not write the new contents of %1 to %2: %3</source>
        <translation>Le nouveau contenu de %1 n&apos;a pas pu être écrit dans %2 : %3</translation>
    </message>
    <message>
        <source>Could not put %1 in place of %2: %3</source>
        <translation>%1 n&apos;a pas pu remplacer %2 : %3</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>no player %1</source>
        <translation>pas de joueur n° %1</translation>
    </message>
    <message>
        <source>player %1 could not be read</source>
        <translation>le joueur n° %1 n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a link to %1, a file of another user; the Player List is neither read nor changed through it</source>
        <translation>est un lien vers %1, un fichier d&apos;un autre utilisateur ; la liste des joueurs n&apos;est ni lue ni modifiée à travers lui</translation>
    </message>
    <message>
        <source>is a link that belongs to another user; the Player List is neither read nor changed through it</source>
        <translation>est un lien qui appartient à un autre utilisateur ; la liste des joueurs n&apos;est ni lue ni modifiée à travers lui</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <translation>n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>is a link, where the program keeps its lock file</source>
        <translation>est un lien, alors que le programme y garde son fichier de verrou</translation>
    </message>
    <message>
        <source>is being changed by another copy of %1; please try again</source>
        <translation>est en cours de modification par une autre copie de %1 ; réessayez</translation>
    </message>
    <message>
        <source>%1 is no longer in the Player List %2: it was changed meanwhile, perhaps by another copy of %3.</source>
        <translation>%1 ne figure plus dans la liste des joueurs %2 : elle a été modifiée entre-temps, peut-être par une autre copie de %3.</translation>
    </message>
    <message>
        <source>%1 is already in the Player List %2.</source>
        <translation>%1 figure déjà dans la liste des joueurs %2.</translation>
    </message>
    <message>
        <source>holds %1 players already</source>
        <translation>contient déjà %1 joueurs</translation>
    </message>
</context>
<context>
    <name>PlayerGrid</name>
    <message>
        <source>&lt;Double-Click to Select Player|^Sets Played/Won|^Average Score|^Current Ranking|Rec#Holder</source>
        <translation>&lt;Double-clic pour choisir un joueur|^Parties jouées/gagnées|^Score moyen|^Rang actuel|Rec#Holder</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
</context>
<context>
    <name>PrintText</name>
    <message>
        <source>(page %1)</source>
        <translation>(page %1)</translation>
    </message>
    <message>
        <source>The document could not be finished.</source>
        <translation>Le document n&apos;a pas pu être terminé.</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>Varnholt: no sound device found; the game plays silently.</source>
        <translation>Varnholt : aucun périphérique audio trouvé ; le jeu reste muet.</translation>
    </message>
</context>
<context>
    <name>Standard</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not establish an internet connection!</source>
        <translation>Impossible d&apos;établir une connexion à Internet !</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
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
        <translation>Une partie se joue en plusieurs manches : 10, sauf si vous avez choisi 5 ou 20 dans l&apos;onglet des options de la liste des joueurs. Chaque manche se déroule sur un champ de bataille redessiné, et les deux canons commencent chaque manche avec 100 hommes. À la première manche, le hasard désigne qui commence (contre l&apos;ordinateur, c&apos;est toujours l&apos;humain) ; ensuite, le perdant de la manche précédente tire le premier.

Viser. À votre tour, vos commandes sont actives et celles de l&apos;adversaire grisées. Réglez la vitesse initiale (100 à 999) et l&apos;angle de hausse (10 à 90 degrés) avec vos deux curseurs, puis appuyez sur Tirer, sur Entrée, ou cliquez sur votre propre canon. Les flèches déplacent un curseur d&apos;un cran, Page précédente et Page suivante de dix crans de vitesse ou de cinq degrés, et Tab passe d&apos;une commande à l&apos;autre : tout le jeu se joue au clavier. Tenez compte des conditions et de l&apos;endroit où votre dernier obus est tombé, et corrigez à partir de là.

Le terrain. Le cadre de chaque joueur affiche son nom, la vitesse et l&apos;angle réglés et les hommes qui servent encore le canon ; le numéro de la manche et la vitesse du jeu sont affichés aussi. Sur le petit terrain, seul le cadre du joueur dont c&apos;est le tour est visible. L&apos;obus peut monter bien au-dessus du haut de la fenêtre, hors de vue, puis redescendre : un tir en cloche n&apos;est pas perdu parce qu&apos;il sort de l&apos;image. Un obus qui sort du terrain à gauche ou à droite est perdu.

Contre l&apos;ordinateur. Quand l&apos;ordinateur est votre adversaire, il joue toujours le canon de droite et vous tirez le premier à la première manche. À son tour, les commandes sont grisées pendant qu&apos;il règle sa vitesse et son angle et fait feu ; comme tout joueur, il tient compte de l&apos;endroit où son dernier obus est tombé. Au niveau Bon, il encadre vite votre canon ; au niveau Faible, il prend son temps.

L&apos;effet d&apos;un obus. Un obus qui tombe sur le canon ennemi le détruit et gagne la manche. Un obus qui tombe sur votre propre canon perd la manche. Un obus qui éclate tout près du canon ennemi tue une partie de ses hommes : plus l&apos;explosion est proche, plus les pertes sont lourdes. Un obus qui sort par le côté du terrain ne tue personne. Après chaque tir qui ne décide pas de la manche, 1 à 15 hommes du tireur désertent. Un canon sans hommes est abandonné : son joueur perd la manche à son tour suivant.

Entre les manches. Quand une manche est jouée, un bilan de la manche affiche les manches gagnées, les hommes tués dans cette manche et dans toute la partie par chaque joueur, avec une remarque de l&apos;ordinateur. Après la dernière manche, un bilan de la partie désigne le vainqueur de la partie, départagé aux points : un point pour trois ennemis tués dans la partie, plus sept points par manche gagnée. À sa fermeture, le classement des deux joueurs est mis à jour, la liste des joueurs est reclassée puis affichée à nouveau.

Réglages en cours de jeu. Le curseur Vitesse du jeu règle la vitesse des obus, des explosions et des météores ; la case Son active ou coupe les sons du jeu ; Trajectoire laisse dessinée la course de chaque obus sur le terrain ; Météores et Éclairs animent le ciel nocturne pendant que les joueurs ne font rien ; Vent ajoute un vent qui change à chaque manche et s&apos;affiche à côté de la case, avec sa force et sa direction. Ces choix sont gardés pour la partie suivante.

Le ciel nocturne. Météores et éclairs n&apos;apparaissent que si le joueur dont c&apos;est le tour n&apos;a pas touché aux commandes depuis au moins 12 secondes, et jamais pendant qu&apos;un obus est en l&apos;air. Un météore traverse le ciel et, s&apos;il atteint le sol, y explose en laissant un cratère ; un orage dessine jusqu&apos;à quatre éclairs en zigzag, suivis du tonnerre. Ni l&apos;un ni l&apos;autre ne fait de mal aux canons ou à leurs hommes.

Quitter une partie. Appuyez sur Abandonner ou sur Échap pour quitter la partie. En cours de partie, le jeu vous demande si vous êtes sûr ; une partie quittée avant sa dernière manche est perdue : ses résultats ne sont pas enregistrés et personne n&apos;est reclassé.</translation>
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
        <translation>CONSEILS DE JEU
----------------------------------------

Frapper tôt
----------------------------------------
Chaque canon commence une manche avec 100 hommes, et après chaque tir qui ne décide pas de la manche, quelques hommes du tireur désertent. Un coup au but crédite le tireur de tous les hommes qu&apos;il restait à l&apos;ennemi à ce moment-là : plus vous détruisez l&apos;ennemi tôt, plus vous marquez de tués. Une manche qui traîne coûte des hommes aux deux camps et rapporte moins de points.

Comment gagner la partie
----------------------------------------
Le vainqueur d&apos;une partie se décide aux manches gagnées et aux ennemis tués : chaque manche gagnée vaut sept points, et chaque fois trois ennemis tués dans la partie valent un point de plus. Un joueur qui gagne moins de manches peut encore remporter la partie grâce à beaucoup de coups au but rapides et de tirs tombés tout près.

Vitesse et angle
----------------------------------------
Servez-vous de l&apos;angle pour passer les collines entre les canons et pour les grosses corrections à gauche ou à droite ; servez-vous de la vitesse pour les petites corrections. Si votre obus retombe pile sur le canon ennemi sans y exploser, vous êtes trop court ou trop long d&apos;un cheveu : changez la vitesse d&apos;un ou deux crans et réessayez. Avec le vent, souvenez-vous qu&apos;il pousse tous les obus du même côté pendant toute la manche, et que plus un obus reste en l&apos;air, plus il dérive.

Vitesse du jeu
----------------------------------------
La vitesse du jeu commence à 50. Déplacez le curseur Vitesse du jeu jusqu&apos;à ce que le vol d&apos;un obus vous semble juste : plus bas, c&apos;est plus lent, plus haut, plus rapide. Quand une partie se termine ou que vous la quittez après avoir changé la vitesse, le jeu demande s&apos;il faut garder la nouvelle vitesse pour la prochaine fois.

Contre l&apos;ordinateur
----------------------------------------
Les résultats de l&apos;ordinateur ne sont enregistrés que s&apos;il figure dans la liste des joueurs. Ajoutez un joueur nommé exactement « Computer » : cette entrée devient alors l&apos;adversaire ordinateur, et ses parties, sa moyenne et son classement sont tenus comme ceux de tout le monde.</translation>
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
        <translation>Après chaque partie terminée, à la fermeture du bilan de la partie, le classement des deux joueurs est mis à jour et tous les joueurs de la liste sont notés à nouveau.

Les scores. Le score de chaque joueur pour la partie correspond aux points du bilan de la partie : un point pour trois ennemis tués dans la partie, plus sept points par manche gagnée. La partie s&apos;ajoute aux parties jouées du joueur, le vainqueur reçoit en plus une partie gagnée, et le score moyen devient le total des points du joueur divisé par le nombre de parties jouées (le total précédent d&apos;un nouveau joueur compte pour 1).

La note. Chaque joueur qui a terminé au moins une partie reçoit alors une note calculée à partir de son score moyen, de ses parties gagnées et de ses parties jouées :

note = 1000 - moyenne x (gagnées + 0.01) / (jouées + 0.01) + (gagnées + 0.05) + (jouées + 0.025)

Plus la note est basse, mieux c&apos;est. Une moyenne élevée compte le plus, surtout quand beaucoup des parties jouées ont été gagnées ; les parties elles-mêmes ajoutent un peu, si bien qu&apos;une moyenne obtenue en moins de parties est classée un peu plus haut. La liste est triée par note, le meilleur en tête, et le classement de chaque joueur noté est sa place dans la liste. Les joueurs qui n&apos;ont encore terminé aucune partie n&apos;ont pas de classement et figurent ensemble après ceux dont la note est meilleure que la leur.

Quand la liste ne compte qu&apos;un joueur, ses résultats sont enregistrés mais personne n&apos;est reclassé. Une partie quittée avant sa dernière manche ne change le classement de personne.

L&apos;ordinateur est noté comme tout le monde lorsqu&apos;il figure dans la liste sous le nom de joueur « Computer ».</translation>
    </message>
    <message>
        <source>You just shot yourself. (Thought you&apos;d want to know...)</source>
        <comment>2000</comment>
        <translation>Tu viens de te tirer dessus. (Je me suis dit que tu voudrais le savoir…)</translation>
    </message>
    <message>
        <source>Many would consider that rather destructive behavior--</source>
        <comment>2001</comment>
        <translation>Certains appelleraient ça un comportement plutôt destructeur…</translation>
    </message>
    <message>
        <source>The OTHER guy! The OTHER guy! (Hang in there, buddy)</source>
        <comment>2002</comment>
        <translation>L&apos;AUTRE ! Vise L&apos;AUTRE ! (Courage, mon vieux)</translation>
    </message>
    <message>
        <source>Ouch! That was a bit silly, don&apos;t you think?</source>
        <comment>2003</comment>
        <translation>Aïe ! C&apos;était un peu bête, tu ne trouves pas ?</translation>
    </message>
    <message>
        <source>Just a little itty bitty bit off the mark, don&apos;t you think?</source>
        <comment>2004</comment>
        <translation>Juste un tout petit poil à côté, non ?</translation>
    </message>
    <message>
        <source>Cute-- what do you do for an encore?</source>
        <comment>2005</comment>
        <translation>Mignon… et tu fais quoi pour le rappel ?</translation>
    </message>
    <message>
        <source>Things aren&apos;t THAT bad, are they?</source>
        <comment>2006</comment>
        <translation>Ça ne va quand même pas si mal que ça ?</translation>
    </message>
    <message>
        <source>My blind senile great-grandmother did that once...</source>
        <comment>2007</comment>
        <translation>Mon arrière-grand-mère aveugle et gâteuse a fait ça une fois…</translation>
    </message>
    <message>
        <source>Look, if you want to quit, just say so!</source>
        <comment>2008</comment>
        <translation>Écoute, si tu veux abandonner, dis-le !</translation>
    </message>
    <message>
        <source>My, my-- aren&apos;t we fumbly today!</source>
        <comment>2009</comment>
        <translation>Eh bien, eh bien… on est maladroit aujourd&apos;hui !</translation>
    </message>
    <message>
        <source>Put your glasses on! Go for the OTHER one!!!</source>
        <comment>2010</comment>
        <translation>Mets tes lunettes ! Vise L&apos;AUTRE !!!</translation>
    </message>
    <message>
        <source>Was that a cry for help, or just really bad aim?</source>
        <comment>2011</comment>
        <translation>C&apos;était un appel au secours, ou juste un tir vraiment nul ?</translation>
    </message>
    <message>
        <source>Just call your therapist and get more medication, okay?</source>
        <comment>2012</comment>
        <translation>Appelle ton psy et demande-lui plus de cachets, d&apos;accord ?</translation>
    </message>
    <message>
        <source>Have we been skipping our medication lately?</source>
        <comment>2013</comment>
        <translation>On aurait oublié ses cachets ces temps-ci ?</translation>
    </message>
    <message>
        <source>Wow! I bet the other player liked THAT shot!</source>
        <comment>2014</comment>
        <translation>Waouh ! Ce tir-LÀ a dû plaire à l&apos;autre !</translation>
    </message>
    <message>
        <source>Did you do that on purpose?</source>
        <comment>2015</comment>
        <translation>Tu l&apos;as fait exprès ?</translation>
    </message>
    <message>
        <source>Computer suicide-- Who would&apos;ve guessed?!</source>
        <comment>2016</comment>
        <translation>Un ordinateur qui se suicide… qui l&apos;eût cru ?!</translation>
    </message>
    <message>
        <source>Need help? Call 1-900-Who-Cares!!</source>
        <comment>2017</comment>
        <translation>Besoin d&apos;aide ? Appelle le 08-ON-S-EN-FICHE !!</translation>
    </message>
    <message>
        <source>There&apos;s all kinds of self-abuse, I know, but--</source>
        <comment>2018</comment>
        <translation>Il y a toutes sortes de façons de se faire du mal, je sais, mais…</translation>
    </message>
    <message>
        <source>Next time, try adjusting the-- oh, never mind!</source>
        <comment>2019</comment>
        <translation>La prochaine fois, essaie de régler le… oh, laisse tomber !</translation>
    </message>
    <message>
        <source>Pressing the (Esc) key just isn&apos;t your style, huh?</source>
        <comment>2020</comment>
        <translation>Appuyer sur Échap, c&apos;est pas ton style, hein ?</translation>
    </message>
    <message>
        <source>Let me guess: You&apos;re incredibly bored, right?</source>
        <comment>2021</comment>
        <translation>Laisse-moi deviner : tu t&apos;ennuies à mourir, c&apos;est ça ?</translation>
    </message>
    <message>
        <source>Wouldn&apos;t sleeping pills be a little less drastic?</source>
        <comment>2022</comment>
        <translation>Des somnifères, ce ne serait pas un peu moins radical ?</translation>
    </message>
    <message>
        <source>Take some medication and chill out!</source>
        <comment>2023</comment>
        <translation>Prends un cachet et détends-toi !</translation>
    </message>
    <message>
        <source>Man, am I hot or WHAT?!</source>
        <comment>2100</comment>
        <translation>Alors, je suis en forme ou QUOI ?!</translation>
    </message>
    <message>
        <source>Wow, right in the belly, huh? (Yesssssssss!!!!)</source>
        <comment>2101</comment>
        <translation>Waouh, en plein dans le ventre, hein ? (Ouaiiiiiiis !!!!)</translation>
    </message>
    <message>
        <source>Get a mop, your blood&apos;s everywhere!</source>
        <comment>2102</comment>
        <translation>Va chercher la serpillière, il y a ton sang partout !</translation>
    </message>
    <message>
        <source>Blowing you up is so much fun (and so EASY)!</source>
        <comment>2103</comment>
        <translation>Te faire sauter, c&apos;est tellement drôle (et tellement FACILE) !</translation>
    </message>
    <message>
        <source>C&apos;mon-- do you enjoy such utter humiliation?</source>
        <comment>2104</comment>
        <translation>Allez… tu aimes vraiment te faire humilier comme ça ?</translation>
    </message>
    <message>
        <source>I did that shot with my serial ports closed!</source>
        <comment>2105</comment>
        <translation>J&apos;ai tiré celui-là avec mes ports série fermés !</translation>
    </message>
    <message>
        <source>I shot that one with one circuit tied behind my chip!</source>
        <comment>2106</comment>
        <translation>Celui-là, je l&apos;ai tiré avec un circuit attaché dans le dos !</translation>
    </message>
    <message>
        <source>Did you have Wimp-Flakes for breakfast?</source>
        <comment>2107</comment>
        <translation>Tu as mangé des céréales pour mauviettes ce matin ?</translation>
    </message>
    <message>
        <source>What&apos;s the use? I&apos;m just too good for you!</source>
        <comment>2108</comment>
        <translation>À quoi bon ? Je suis tout simplement trop fort pour toi !</translation>
    </message>
    <message>
        <source>Maybe your Aunt Matilda can sit in for you...</source>
        <comment>2109</comment>
        <translation>Ta tante Mathilde pourrait peut-être te remplacer…</translation>
    </message>
    <message>
        <source>I can&apos;t remember the last time it was so easy to win!</source>
        <comment>2110</comment>
        <translation>Je ne me souviens pas d&apos;avoir gagné aussi facilement !</translation>
    </message>
    <message>
        <source>That weren&apos;t no tree falling on your head, bud!</source>
        <comment>2111</comment>
        <translation>C&apos;était pas un arbre qui t&apos;est tombé sur la tête, mon gars !</translation>
    </message>
    <message>
        <source>Are you sure you&apos;re ready for me?</source>
        <comment>2112</comment>
        <translation>Tu es sûr d&apos;être prêt à m&apos;affronter ?</translation>
    </message>
    <message>
        <source>Maybe you should lower my skill level down to `Total Dufus&apos;!</source>
        <comment>2113</comment>
        <translation>Tu devrais peut-être régler mon niveau sur « Gros nul » !</translation>
    </message>
    <message>
        <source>Why don&apos;t you press the (Esc) key and end this now?</source>
        <comment>2114</comment>
        <translation>Pourquoi tu n&apos;appuies pas sur Échap pour en finir ?</translation>
    </message>
    <message>
        <source>This hurts me more than it hurts you...  NOT!!!</source>
        <comment>2115</comment>
        <translation>Ça me fait plus mal qu&apos;à toi…  MÊME PAS !!!</translation>
    </message>
    <message>
        <source>I&apos;m using all of my processing power to defend againt THIS?</source>
        <comment>2116</comment>
        <translation>J&apos;utilise toute ma puissance de calcul pour me défendre contre ÇA ?</translation>
    </message>
    <message>
        <source>Just a glutton for punishment, huh?</source>
        <comment>2117</comment>
        <translation>Tu en redemandes, hein ?</translation>
    </message>
    <message>
        <source>Stick around for some more of the same!</source>
        <comment>2118</comment>
        <translation>Reste là, il y en a encore plein !</translation>
    </message>
    <message>
        <source>I have to admire your willingness to take on such abuse...</source>
        <comment>2119</comment>
        <translation>J&apos;admire ta capacité à encaisser…</translation>
    </message>
    <message>
        <source>Another round, another beating...</source>
        <comment>2120</comment>
        <translation>Nouvelle manche, nouvelle raclée…</translation>
    </message>
    <message>
        <source>Give up yet?</source>
        <comment>2121</comment>
        <translation>Tu abandonnes ?</translation>
    </message>
    <message>
        <source>If I were you, I&apos;d be SO embarassed!</source>
        <comment>2122</comment>
        <translation>À ta place, j&apos;aurais TELLEMENT honte !</translation>
    </message>
    <message>
        <source>I hope no one sees how bad I&apos;m trouncing you!</source>
        <comment>2123</comment>
        <translation>Pourvu que personne ne voie la raclée que je te mets !</translation>
    </message>
    <message>
        <source>Your life insurance paid up?</source>
        <comment>2124</comment>
        <translation>Ton assurance-vie est à jour ?</translation>
    </message>
    <message>
        <source>I bet you wait until no one&apos;s around before you play me!</source>
        <comment>2125</comment>
        <translation>Je parie que tu attends qu&apos;il n&apos;y ait personne pour jouer contre moi !</translation>
    </message>
    <message>
        <source>Some say I re-define the concept of BAAAAD, you know?</source>
        <comment>2126</comment>
        <translation>Certains disent que je redéfinis le mot MÉCHANT, tu sais ?</translation>
    </message>
    <message>
        <source>What can I say?  I&apos;m so bad, I&apos;m good!</source>
        <comment>2127</comment>
        <translation>Que veux-tu ?  Je suis si mauvais que j&apos;en deviens bon !</translation>
    </message>
    <message>
        <source>You must love pain, buddy!</source>
        <comment>2128</comment>
        <translation>Tu dois adorer souffrir, mon vieux !</translation>
    </message>
    <message>
        <source>It&apos;s kind of like I&apos;m a big boot, and you&apos;re an anthill...</source>
        <comment>2129</comment>
        <translation>C&apos;est un peu comme si j&apos;étais une grosse botte, et toi une fourmilière…</translation>
    </message>
    <message>
        <source>I love that big bright yellow flash-- don&apos;t you?!</source>
        <comment>2130</comment>
        <translation>J&apos;adore ce grand éclair jaune vif… pas toi ?!</translation>
    </message>
    <message>
        <source>Ah, the subtle difference between machoism and masochism!</source>
        <comment>2131</comment>
        <translation>Ah, la subtile différence entre machisme et masochisme !</translation>
    </message>
    <message>
        <source>You must love the sound of close explosions!</source>
        <comment>2132</comment>
        <translation>Tu dois adorer le bruit des explosions toutes proches !</translation>
    </message>
    <message>
        <source>Ahh, the flash of destruction under the moonlight...</source>
        <comment>2133</comment>
        <translation>Ahh, l&apos;éclat de la destruction au clair de lune…</translation>
    </message>
    <message>
        <source>Are you seeking philosophical wisdom through failure?</source>
        <comment>2134</comment>
        <translation>Tu cherches la sagesse philosophique dans l&apos;échec ?</translation>
    </message>
    <message>
        <source>Well, I felt sorry for you, so...</source>
        <comment>2200</comment>
        <translation>Bon, tu me faisais pitié, alors…</translation>
    </message>
    <message>
        <source>Boy, you lucked out with THAT one!</source>
        <comment>2201</comment>
        <translation>Dis donc, tu as eu de la chance sur CELUI-LÀ !</translation>
    </message>
    <message>
        <source>I have to let you win every once in a while...</source>
        <comment>2202</comment>
        <translation>Il faut bien que je te laisse gagner de temps en temps…</translation>
    </message>
    <message>
        <source>You know I LET you win that one, right?</source>
        <comment>2203</comment>
        <translation>Tu sais que je t&apos;ai LAISSÉ gagner celle-là, hein ?</translation>
    </message>
    <message>
        <source>My math co-processor must&apos;ve glitched on me...</source>
        <comment>2204</comment>
        <translation>Mon coprocesseur mathématique a dû avoir un raté…</translation>
    </message>
    <message>
        <source>Don&apos;t get the big-head, dude!</source>
        <comment>2205</comment>
        <translation>Prends pas la grosse tête, mon pote !</translation>
    </message>
    <message>
        <source>Why don&apos;t you take a break, okay?</source>
        <comment>2206</comment>
        <translation>Tu devrais faire une pause, d&apos;accord ?</translation>
    </message>
    <message>
        <source>You realize that I&apos;m just hustling you, don&apos;t you?</source>
        <comment>2207</comment>
        <translation>Tu te rends compte que je te fais marcher, non ?</translation>
    </message>
    <message>
        <source>Does that help your ego any?</source>
        <comment>2208</comment>
        <translation>Ça fait du bien à ton ego ?</translation>
    </message>
    <message>
        <source>So I lost this round-- so WHAT?!</source>
        <comment>2209</comment>
        <translation>Bon, j&apos;ai perdu cette manche… ET ALORS ?!</translation>
    </message>
    <message>
        <source>Oh, yeah? Just wait until the NEXT round!</source>
        <comment>2210</comment>
        <translation>Ah ouais ? Attends un peu la manche SUIVANTE !</translation>
    </message>
    <message>
        <source>Ouch! Hey, take it easy!</source>
        <comment>2211</comment>
        <translation>Aïe ! Hé, doucement !</translation>
    </message>
    <message>
        <source>This don&apos;t mean nothin&apos;-- you&apos;re still going to lose!</source>
        <comment>2212</comment>
        <translation>Ça veut rien dire… tu vas quand même perdre !</translation>
    </message>
    <message>
        <source>Okay, that&apos;s it, buddy... No more `Mister Nice Guy&apos;!</source>
        <comment>2213</comment>
        <translation>Bon, ça suffit, mon gars… Fini, le gentil !</translation>
    </message>
    <message>
        <source>I can&apos;t believe how lucky you are!</source>
        <comment>2214</comment>
        <translation>Je n&apos;en reviens pas d&apos;une chance pareille !</translation>
    </message>
    <message>
        <source>Oh, yeah? Up my skill level and see what happens!</source>
        <comment>2215</comment>
        <translation>Ah ouais ? Monte mon niveau, et on verra !</translation>
    </message>
    <message>
        <source>What-EVER!</source>
        <comment>2216</comment>
        <translation>C&apos;est ÇA, oui !</translation>
    </message>
    <message>
        <source>I&apos;m just letting you get overconfident...</source>
        <comment>2217</comment>
        <translation>Je te laisse juste prendre trop confiance…</translation>
    </message>
    <message>
        <source>Do that one more time and I&apos;ll reboot!</source>
        <comment>2218</comment>
        <translation>Refais ça encore une fois, et je redémarre !</translation>
    </message>
    <message>
        <source>Careful! Don&apos;t get too big for your britches!</source>
        <comment>2219</comment>
        <translation>Attention ! Ne te crois pas plus fort que tu n&apos;es !</translation>
    </message>
    <message>
        <source>Wow! Home run!</source>
        <comment>2300</comment>
        <translation>Waouh ! Dans le mille !</translation>
    </message>
    <message>
        <source>Hole in one!  Not bad at all!!</source>
        <comment>2301</comment>
        <translation>Trou en un !  Pas mal du tout !!</translation>
    </message>
    <message>
        <source>Grand Slam!</source>
        <comment>2302</comment>
        <translation>Carton plein !</translation>
    </message>
    <message>
        <source>Man! That was good, dude...</source>
        <comment>2303</comment>
        <translation>Ben dis donc ! Ça, c&apos;était bien, mon pote…</translation>
    </message>
    <message>
        <source>Da datta da dat... B-b-b-bad to the BONE!!!</source>
        <comment>2304</comment>
        <translation>Ta-da-da-dam… M-m-m-méchant jusqu&apos;à l&apos;OS !!!</translation>
    </message>
    <message>
        <source>Hey, yo&apos; mama!</source>
        <comment>2305</comment>
        <translation>Hé, toi là !</translation>
    </message>
    <message>
        <source>Artillery Ace, huh?</source>
        <comment>2306</comment>
        <translation>As de l&apos;artillerie, hein ?</translation>
    </message>
    <message>
        <source>What an incredible shot!</source>
        <comment>2307</comment>
        <translation>Quel tir incroyable !</translation>
    </message>
    <message>
        <source>It don&apos;t get no better than that, buddy!</source>
        <comment>2308</comment>
        <translation>On ne peut pas faire mieux, mon vieux !</translation>
    </message>
    <message>
        <source>What luck!!!</source>
        <comment>2309</comment>
        <translation>Quelle chance !!!</translation>
    </message>
    <message>
        <source>Oh, yeah? Do it again!</source>
        <comment>2310</comment>
        <translation>Ah ouais ? Refais-le, pour voir !</translation>
    </message>
    <message>
        <source>Yeah, right... happens all the time.</source>
        <comment>2311</comment>
        <translation>C&apos;est ça… ça arrive tout le temps.</translation>
    </message>
    <message>
        <source>Are you a physics major or something?</source>
        <comment>2312</comment>
        <translation>Tu fais des études de physique ou quoi ?</translation>
    </message>
    <message>
        <source>Well, sizzle my CPU!</source>
        <comment>2313</comment>
        <translation>Ça alors, ça me grille le processeur !</translation>
    </message>
    <message>
        <source>Well, you&apos;re just REALLY hot, huh?</source>
        <comment>2400</comment>
        <translation>Eh bien, tu es VRAIMENT en feu, hein ?</translation>
    </message>
    <message>
        <source>Man, you are SO BAD!</source>
        <comment>2401</comment>
        <translation>Toi, alors, tu es TROP FORT !</translation>
    </message>
    <message>
        <source>My, my-- aren&apos;t we the wild one today?</source>
        <comment>2402</comment>
        <translation>Eh bien, eh bien… on est déchaîné aujourd&apos;hui ?</translation>
    </message>
    <message>
        <source>Are you on steroids?</source>
        <comment>2403</comment>
        <translation>Tu es dopé ou quoi ?</translation>
    </message>
    <message>
        <source>Ow! My motherboard chips are SMOKIN&apos;!</source>
        <comment>2404</comment>
        <translation>Aïe ! Les puces de ma carte mère FUMENT !</translation>
    </message>
    <message>
        <source>Ouch! Not so fast!!</source>
        <comment>2405</comment>
        <translation>Aïe ! Pas si vite !!</translation>
    </message>
    <message>
        <source>Speedy Gonzales... you are some kinda fast!</source>
        <comment>2406</comment>
        <translation>Speedy Gonzales… tu es drôlement rapide !</translation>
    </message>
    <message>
        <source>Wow! High body count on that one!!</source>
        <comment>2407</comment>
        <translation>Waouh ! Gros tableau de chasse sur celui-là !!</translation>
    </message>
    <message>
        <source>Wait a minute, now... are you cheating?</source>
        <comment>2408</comment>
        <translation>Attends une minute… tu triches ?</translation>
    </message>
    <message>
        <source>No fair using calculus to figure the angles!</source>
        <comment>2409</comment>
        <translation>Pas le droit de calculer les angles avec des intégrales !</translation>
    </message>
    <message>
        <source>I have to admit-- that was good shooting...</source>
        <comment>2410</comment>
        <translation>Je dois l&apos;admettre… c&apos;était bien tiré…</translation>
    </message>
    <message>
        <source>When you&apos;re hot, you&apos;re HOT!</source>
        <comment>2411</comment>
        <translation>Quand t&apos;es en forme, t&apos;es en FORME !</translation>
    </message>
    <message>
        <source>Okay, keyboard whiz...</source>
        <comment>2412</comment>
        <translation>D&apos;accord, le virtuose du clavier…</translation>
    </message>
    <message>
        <source>Like, SMOKIN&apos;, dude!</source>
        <comment>2413</comment>
        <translation>Carrément BRÛLANT, mon pote !</translation>
    </message>
    <message>
        <source>Are you using a calculator?</source>
        <comment>2414</comment>
        <translation>Tu utilises une calculatrice ?</translation>
    </message>
    <message>
        <source>Are you megadosing on vitamins or something?</source>
        <comment>2415</comment>
        <translation>Tu te gaves de vitamines ou quoi ?</translation>
    </message>
    <message>
        <source>Does your teacher know you&apos;re this good at physics?</source>
        <comment>2416</comment>
        <translation>Ton prof sait que tu es aussi bon en physique ?</translation>
    </message>
    <message>
        <source>Hare core keyboard warrior, huh?</source>
        <comment>2417</comment>
        <translation>Un vrai guerrier du clavier, hein ?</translation>
    </message>
    <message>
        <source>The blood is everywhere!</source>
        <comment>2418</comment>
        <translation>Il y a du sang partout !</translation>
    </message>
    <message>
        <source>I&apos;m looking for psychological significance here...</source>
        <comment>2500</comment>
        <translation>Je cherche une signification psychologique à tout ça…</translation>
    </message>
    <message>
        <source>This is part of a subtle strategy, right?</source>
        <comment>2501</comment>
        <translation>Ça fait partie d&apos;une stratégie subtile, c&apos;est ça ?</translation>
    </message>
    <message>
        <source>Such brilliant strategy...</source>
        <comment>2502</comment>
        <translation>Quelle stratégie brillante…</translation>
    </message>
    <message>
        <source>Well, whatever it takes to get the job done, huh?</source>
        <comment>2503</comment>
        <translation>Bon, du moment que ça fait le travail, hein ?</translation>
    </message>
    <message>
        <source>I think I see through your plan (Ha, ha!!!)</source>
        <comment>2504</comment>
        <translation>Je crois que j&apos;ai compris ton plan (Ha, ha !!!)</translation>
    </message>
    <message>
        <source>Ah, the brain is a mysterious organ...</source>
        <comment>2505</comment>
        <translation>Ah, le cerveau est un organe bien mystérieux…</translation>
    </message>
    <message>
        <source>Well, you have your good days, and your bad days...</source>
        <comment>2506</comment>
        <translation>Bah, il y a des jours avec et des jours sans…</translation>
    </message>
    <message>
        <source>I&apos;ve seen worse (and I&apos;ve definitely seen better)</source>
        <comment>2507</comment>
        <translation>J&apos;ai vu pire (et j&apos;ai surtout vu mieux)</translation>
    </message>
    <message>
        <source>This game is not THAT hard, you know?</source>
        <comment>2508</comment>
        <translation>Ce jeu n&apos;est pas SI difficile, tu sais ?</translation>
    </message>
    <message>
        <source>Is this a subtle hustling technique or something?</source>
        <comment>2509</comment>
        <translation>C&apos;est une technique d&apos;arnaque subtile ou quoi ?</translation>
    </message>
    <message>
        <source>My grandmother might give you a good game...</source>
        <comment>2510</comment>
        <translation>Ma grand-mère te donnerait peut-être du fil à retordre…</translation>
    </message>
    <message>
        <source>Mediocrity runs in a lot of families...</source>
        <comment>2511</comment>
        <translation>La médiocrité, c&apos;est de famille chez beaucoup de gens…</translation>
    </message>
    <message>
        <source>Competiveness ain&apos;t yer long suit, hmmm?</source>
        <comment>2512</comment>
        <translation>L&apos;esprit de compétition, c&apos;est pas ton fort, hein ?</translation>
    </message>
    <message>
        <source>You see, the concept is to win by playing WELL...</source>
        <comment>2513</comment>
        <translation>Tu vois, le principe, c&apos;est de gagner en jouant BIEN…</translation>
    </message>
    <message>
        <source>Yeah, well-- I&apos;m bored, too.</source>
        <comment>2514</comment>
        <translation>Ouais, bon… moi aussi je m&apos;ennuie.</translation>
    </message>
    <message>
        <source>...whatEVER...</source>
        <comment>2515</comment>
        <translation>… c&apos;est ÇA, oui…</translation>
    </message>
    <message>
        <source>Ho, hum...</source>
        <comment>2516</comment>
        <translation>Bof…</translation>
    </message>
    <message>
        <source>Are you trying to bore your opponent into submission?</source>
        <comment>2517</comment>
        <translation>Tu veux faire abandonner ton adversaire par l&apos;ennui ?</translation>
    </message>
    <message>
        <source>Wake me up when you&apos;re done here...</source>
        <comment>2518</comment>
        <translation>Réveille-moi quand tu auras fini…</translation>
    </message>
    <message>
        <source>If there&apos;s a game plan here, it&apos;s WELL hidden...</source>
        <comment>2519</comment>
        <translation>S&apos;il y a un plan de jeu, il est BIEN caché…</translation>
    </message>
    <message>
        <source>Maybe your biorythms are out of phase...</source>
        <comment>2520</comment>
        <translation>Tes biorythmes sont peut-être déphasés…</translation>
    </message>
    <message>
        <source>C&apos;mon, now... you can get better use out of my CPU than this!</source>
        <comment>2521</comment>
        <translation>Allez… tu peux tirer meilleur parti de mon processeur que ça !</translation>
    </message>
    <message>
        <source>I know a lobotomy patient who plays like you...</source>
        <comment>2600</comment>
        <translation>Je connais un lobotomisé qui joue comme toi…</translation>
    </message>
    <message>
        <source>I bet you can&apos;t play checkers worth a flip, either!</source>
        <comment>2601</comment>
        <translation>Je parie que tu ne vaux pas un clou aux dames non plus !</translation>
    </message>
    <message>
        <source>Did you take your momma&apos;s medication or something?</source>
        <comment>2602</comment>
        <translation>Tu as pris les cachets de ta maman ou quoi ?</translation>
    </message>
    <message>
        <source>Next time, try increasing the-- oh, never mind!</source>
        <comment>2603</comment>
        <translation>La prochaine fois, essaie d&apos;augmenter le… oh, laisse tomber !</translation>
    </message>
    <message>
        <source>Are you in the sub-ROOKIE league?</source>
        <comment>2604</comment>
        <translation>Tu joues en division sous-DÉBUTANTS ?</translation>
    </message>
    <message>
        <source>Are you `finger-dyslexic&apos;?</source>
        <comment>2605</comment>
        <translation>Tu es dyslexique des doigts ?</translation>
    </message>
    <message>
        <source>Took you long enough, math whiz!</source>
        <comment>2606</comment>
        <translation>Tu en as mis du temps, le génie des maths !</translation>
    </message>
    <message>
        <source>My comatose uncle shoots better than that!</source>
        <comment>2607</comment>
        <translation>Mon oncle dans le coma tire mieux que ça !</translation>
    </message>
    <message>
        <source>Just don&apos;t feel like playing, or what?</source>
        <comment>2608</comment>
        <translation>Pas envie de jouer, ou quoi ?</translation>
    </message>
    <message>
        <source>Okay-- where are your reading glasses?</source>
        <comment>2609</comment>
        <translation>Bon… elles sont où, tes lunettes de lecture ?</translation>
    </message>
    <message>
        <source>This is your CPU speaking-- try CALCULATING...</source>
        <comment>2610</comment>
        <translation>Ici ton processeur… essaie de CALCULER…</translation>
    </message>
    <message>
        <source>Let me guess: You&apos;re REALLY new at this, right?</source>
        <comment>2611</comment>
        <translation>Laisse-moi deviner : tu débutes VRAIMENT, c&apos;est ça ?</translation>
    </message>
    <message>
        <source>You see, when there&apos;s a hill in the way-- oh, forget it...</source>
        <comment>2612</comment>
        <translation>Tu vois, quand il y a une colline devant… oh, laisse tomber…</translation>
    </message>
    <message>
        <source>I know... the lightning distracts you, right?</source>
        <comment>2613</comment>
        <translation>Je sais… les éclairs te déconcentrent, c&apos;est ça ?</translation>
    </message>
    <message>
        <source>Maybe it&apos;ll be daylight soon, and you can see better...</source>
        <comment>2614</comment>
        <translation>Il fera peut-être bientôt jour, tu y verras mieux…</translation>
    </message>
    <message>
        <source>You know, night blindness affects some worse than others...</source>
        <comment>2615</comment>
        <translation>Tu sais, la cécité nocturne frappe certains plus que d&apos;autres…</translation>
    </message>
    <message>
        <source>Kinda looks like a couple of RECRUITS playing...</source>
        <comment>2616</comment>
        <translation>On dirait un peu deux BLEUS en train de jouer…</translation>
    </message>
    <message>
        <source>Try aiming with your eyes open...</source>
        <comment>2617</comment>
        <translation>Essaie de viser les yeux ouverts…</translation>
    </message>
    <message>
        <source>Maybe if you cut down on your salt intake...</source>
        <comment>2618</comment>
        <translation>Tu devrais peut-être manger moins salé…</translation>
    </message>
    <message>
        <source>Maybe you should stick to tic-tac-toe...</source>
        <comment>2619</comment>
        <translation>Tu devrais peut-être t&apos;en tenir au morpion…</translation>
    </message>
    <message>
        <source>First-time player, right?</source>
        <comment>2620</comment>
        <translation>Première partie, c&apos;est ça ?</translation>
    </message>
    <message>
        <source>My grandmother played like this (the very FIRST game)</source>
        <comment>2621</comment>
        <translation>Ma grand-mère jouait comme ça (à sa toute PREMIÈRE partie)</translation>
    </message>
    <message>
        <source>Is your last name `Gump&apos;?</source>
        <comment>2622</comment>
        <translation>Ton nom de famille, ce serait pas Gump ?</translation>
    </message>
    <message>
        <source>Good set, you guys!</source>
        <comment>2700</comment>
        <translation>Belle partie, vous deux !</translation>
    </message>
    <message>
        <source>Nice playing!</source>
        <comment>2701</comment>
        <translation>Bien joué !</translation>
    </message>
    <message>
        <source>Wanna try another set?</source>
        <comment>2702</comment>
        <translation>On en refait une ?</translation>
    </message>
    <message>
        <source>Well, that didn&apos;t take too long, did it?</source>
        <comment>2703</comment>
        <translation>Eh bien, ça n&apos;a pas traîné, hein ?</translation>
    </message>
    <message>
        <source>Good thing ya&apos;ll are done, &apos;cause a bad storm&apos;s coming in...</source>
        <comment>2704</comment>
        <translation>Heureusement que vous avez fini, un gros orage arrive…</translation>
    </message>
    <message>
        <source>Wasn&apos;t that fun?! (If you won, that is...)</source>
        <comment>2705</comment>
        <translation>C&apos;était sympa, non ?! (Enfin, si tu as gagné…)</translation>
    </message>
    <message>
        <source>Another set tucked away, another set awaits...</source>
        <comment>2706</comment>
        <translation>Une partie de plus dans la poche, la suivante vous attend…</translation>
    </message>
    <message>
        <source>C&apos;mon... just one more set!</source>
        <comment>2707</comment>
        <translation>Allez… juste une dernière partie !</translation>
    </message>
    <message>
        <source>Isn&apos;t this just too much fun!</source>
        <comment>2708</comment>
        <translation>C&apos;est pas trop génial, ce jeu !</translation>
    </message>
    <message>
        <source>Are you ready for another set?</source>
        <comment>2709</comment>
        <translation>Prêts pour une autre partie ?</translation>
    </message>
    <message>
        <source>C&apos;mon... you&apos;re not going to stop now, are you?</source>
        <comment>2710</comment>
        <translation>Allez… vous n&apos;allez pas vous arrêter maintenant ?</translation>
    </message>
    <message>
        <source>Don&apos;t you want to play one more set?</source>
        <comment>2711</comment>
        <translation>Vous ne voulez pas faire une autre partie ?</translation>
    </message>
    <message>
        <source>Varnholt is an artillery duel for two players, for one player against the computer (skill Poor, Fair or Good), or for one player alone who fires both guns. Two guns face each other across hills under a starry night sky, each with 100 men at the start of a round.

Take turns: set the muzzle speed and the elevation of your gun with the sliders, press Shoot and watch the shell fly under gravity and, when it is on, wind. A direct hit on the enemy gun wins the round; a shell that bursts on your own gun loses it. A near miss kills some enemy men; after every shot that decides nothing a few of yours desert, and a gun with no men left loses the round.

A set has 5, 10 or 20 rounds. After each round a summary shows the score with the computer&apos;s remark, a sarcastic one when someone hits his own gun; after the set the Player List records the standings.

Stars twinkle, the moon wanes from round to round, and meteors and lightning light up the night while you think. Press F1 in the Player List for the whole manual.</source>
        <comment>1000</comment>
        <translation>Varnholt est un duel d&apos;artillerie à deux, contre l&apos;ordinateur (niveau Faible, Moyen ou Bon) ou en solo avec les deux canons. Deux canons se font face par-dessus les collines sous un ciel étoilé, chacun avec 100 hommes en début de manche.

Chacun son tour : réglez la vitesse et la hausse avec les curseurs, appuyez sur Tirer et suivez l&apos;obus, poussé par le vent s&apos;il est activé. Un coup au but sur le canon ennemi gagne la manche, un obus sur le vôtre la perd. Un tir tout près tue des hommes de l&apos;ennemi ; après chaque tir sans résultat, quelques-uns des vôtres désertent, et un canon sans hommes perd la manche.

Une partie compte 5, 10 ou 20 manches. Après chaque manche, un bilan donne le score et une remarque de l&apos;ordinateur, moqueuse quand on touche son propre canon ; en fin de partie, la liste des joueurs enregistre le classement.

Les étoiles scintillent, la lune décroît, et météores et éclairs illuminent la nuit pendant que vous réfléchissez. F1 dans la liste des joueurs ouvre le manuel.</translation>
    </message>
    <message>
        <source>Varnholt is made by %1. We would be glad to hear from you: questions, ideas for the game, or simply the story of your best shot.

By post:
%1
%2

By e-mail: %3
The mail item of the Help Topics menu opens a new mail to this address in your mail program.

On the web: %4
The web page item of the Help Topics menu opens it in your browser: our other games and the latest version of Varnholt are there.

Thank you for playing!</source>
        <comment>1900</comment>
        <translation>Varnholt est une création de %1. Nous serions ravis d&apos;avoir de vos nouvelles : questions, idées pour le jeu, ou simplement le récit de votre plus beau tir.

Par courrier :
%1
%2

Par courriel : %3
L&apos;entrée de courriel du menu Sujets d&apos;aide ouvre un nouveau message à cette adresse dans votre logiciel de messagerie.

Sur le web : %4
L&apos;entrée web du menu Sujets d&apos;aide ouvre la page dans votre navigateur : vous y trouverez nos autres jeux et la dernière version de Varnholt.

Merci d&apos;avoir joué !</translation>
    </message>
    <message>
        <source>The Player List is where every game begins. It shows all the players who have been added, with the sets each has played and won, the average score and the current ranking. The list is kept in the file Varnholt.Data in your own data folder (~/.local/share/Varnholt unless the game is started with --data-dir), so the standings are there again the next time you play.

Adding players. When the list is empty, the game says so and asks you to add players first. Press the Add button, type a name of up to 20 characters and confirm it; the name must not be in the list already. The Change button renames the highlighted player and the Delete button (or the Delete key) removes the highlighted player after asking you to make sure. A new player starts at the bottom of the list with no sets played, no average and no ranking; the ranking is worked out as soon as the player has finished a set.

Choosing the players. Double-click a name (or highlight it and press Enter) to make that player Player 1. Then double-click a second name, or tick the &quot;Play the Computer!&quot; box to play against the computer. The set starts as soon as the second player is chosen. If you picked the wrong first player, double-click the name in the Player 1 frame to let it go again; the same name cannot take both places. When you play the computer, the game first asks how well the computer should shoot: Poor, Fair or Good.

The options. The second tab, The Options, holds the choices that apply to every set: the size of the battlefield (Small, Normal or Large), the number of rounds in a set (5, 10 or 20; 10 unless you choose otherwise) and, where your desktop can show it, windows that fade in and out. The choices are remembered for the next time.

The other buttons. The Help button (or F1) opens this manual, the mail button writes a mail telling a friend about the game, and the Quit button (or Esc) ends the program after asking whether you are sure.

Watching sets again. Every set you play is kept, even one you leave early. The film button (or Alt+R) opens the Replays window, where you can watch any of them again: see Watching Sets Again.</source>
        <comment>1100</comment>
        <translation>Tout commence par la liste des joueurs. Elle affiche tous les joueurs inscrits, avec les parties jouées et gagnées par chacun, leur score moyen et leur classement actuel. La liste est gardée dans le fichier Varnholt.Data de votre dossier de données (~/.local/share/Varnholt, sauf si le jeu est lancé avec --data-dir) : le classement vous attend donc à la prochaine partie.

Inscrire des joueurs. Quand la liste est vide, le jeu vous le dit et vous invite à ajouter d&apos;abord des joueurs. Appuyez sur le bouton d&apos;ajout, tapez un nom de 20 caractères au plus et validez ; le nom ne doit pas déjà figurer dans la liste. Le bouton de modification renomme le joueur sélectionné, et le bouton de suppression (ou la touche Suppr) retire le joueur sélectionné après vous avoir demandé confirmation. Un nouveau joueur arrive en bas de la liste, sans partie jouée, sans moyenne et sans classement ; il est classé dès qu&apos;il a terminé une partie.

Choisir les joueurs. Double-cliquez sur un nom (ou sélectionnez-le et appuyez sur Entrée) pour en faire le joueur 1. Double-cliquez ensuite sur un deuxième nom, ou cochez la case « Contre l&apos;ordinateur ! » pour affronter l&apos;ordinateur. La partie commence dès que le deuxième joueur est choisi. Si vous vous êtes trompé de premier joueur, double-cliquez sur son nom dans le cadre du joueur 1 pour le libérer ; un même nom ne peut pas occuper les deux places. Contre l&apos;ordinateur, le jeu vous demande d&apos;abord avec quelle adresse il doit tirer : Faible, Moyen ou Bon.

Les options. Le deuxième onglet, Les options, réunit les choix valables pour toutes les parties : la taille du champ de bataille (Petit, Normal ou Grand), le nombre de manches d&apos;une partie (5, 10 ou 20 ; 10 sauf choix contraire) et, si votre bureau le permet, des fenêtres qui apparaissent et disparaissent en fondu. Ces choix sont retenus pour la prochaine fois.

Les autres boutons. Le bouton d&apos;aide (ou F1) ouvre ce manuel, le bouton de courriel écrit à un ami pour lui parler du jeu, et le bouton Quitter (ou Échap) ferme le programme après vous avoir demandé si vous êtes sûr.

Revoir des parties. Chaque partie jouée est gardée, même celle que vous quittez avant la fin. Le bouton pellicule (ou Alt+R) ouvre la fenêtre des rediffusions, où vous pouvez revoir chacune d&apos;elles : voir Revoir des parties.</translation>
    </message>
    <message>
        <source>Two players at two computers can fight one set, each at their own screen. The two computers must reach each other: on one local network this simply works; across the internet the host&apos;s router must pass the port on to the host&apos;s computer.

Hosting. In the Player List press the button with the computer sending waves (or Alt+H). The game starts listening for the other player only now and shows the addresses of this computer, the port (47613 unless another program uses it) and a four-digit join code, new every time. Give your friend an address, the port and the code. Where a DNS-SD daemon runs (Avahi on most Linux desktops), the game is also announced on the local network, so your friend finds it in a list. When your friend has joined with the right code, the window closes by itself. Cancel (or Esc) stops listening.

Joining. Press the button with the two computers (or Alt+J). The window lists the games announced on the local network; choose one, or type the host&apos;s address: a name, an IPv4 address such as 192.168.1.20 or an IPv6 address, with the port after a colon when it is not 47613 (192.168.1.20:50000, or [2001:db8::7]:50000). Type the join code and press Join. A wrong code is refused without saying which digit was wrong. Without a DNS-SD daemon the list says that no games can be found, and a typed address works just the same.

Picking the players. Once joined, each of you picks your own player in your own Player List (double-click the name or press Enter). The host is Player 1 on the left; the other player&apos;s name appears in the other seat, and the set starts as soon as both have picked. Pressing a network button again offers to leave the duel.

During the set. The host&apos;s options decide the rounds, Wind, Meteors and Lightning; Sound, Trajectory and the game speed are each player&apos;s own. After every shot both games check that they still agree. If they do not, if the connection is lost, or if the other game is silent for 15 seconds, the set is abandoned with a message on both screens.

The standings. Each computer records only its own player, by the same rules as a set on one computer; the other player is never added to your list. A set that ends early changes nobody&apos;s standings. From the command line, varnholt --host [PORT] [--code NNNN] hosts and varnholt --join HOST[:PORT] --code NNNN joins.</source>
        <comment>1500</comment>
        <translation>Deux joueurs sur deux ordinateurs peuvent disputer une partie, chacun devant son propre écran. Les deux ordinateurs doivent pouvoir se joindre : sur un même réseau local, cela marche tout seul ; par Internet, le routeur de l&apos;hôte doit transmettre le port à l&apos;ordinateur de l&apos;hôte.

Héberger. Dans la liste des joueurs, appuyez sur le bouton de l&apos;ordinateur qui émet des ondes (ou Alt+H). C&apos;est seulement alors que le jeu attend l&apos;autre joueur ; il affiche les adresses de cet ordinateur, le port (47613 si aucun autre programme ne l&apos;utilise) et un code d&apos;accès à quatre chiffres, nouveau à chaque fois. Donnez à votre ami une adresse, le port et le code. Là où un service DNS-SD fonctionne (Avahi sur la plupart des bureaux Linux), le jeu est aussi annoncé sur le réseau local, et votre ami le trouve dans une liste. Dès que votre ami a rejoint avec le bon code, la fenêtre se ferme d&apos;elle-même. Annuler (ou Échap) cesse d&apos;attendre.

Rejoindre. Appuyez sur le bouton aux deux ordinateurs (ou Alt+J). La fenêtre liste les parties annoncées sur le réseau local ; choisissez-en une, ou tapez l&apos;adresse de l&apos;hôte : un nom, une adresse IPv4 comme 192.168.1.20 ou une adresse IPv6, avec le port après deux-points s&apos;il n&apos;est pas 47613 (192.168.1.20:50000, ou [2001:db8::7]:50000). Tapez le code d&apos;accès et appuyez sur Rejoindre. Un code faux est refusé sans dire quel chiffre était faux. Sans service DNS-SD, la liste indique qu&apos;aucune partie ne peut être trouvée, et une adresse tapée fonctionne tout aussi bien.

Choisir les joueurs. Une fois reliés, chacun choisit son propre joueur dans sa propre liste des joueurs (double-clic sur le nom ou Entrée). L&apos;hôte est le joueur 1, à gauche ; le nom de l&apos;autre joueur apparaît à l&apos;autre place, et la partie commence dès que les deux ont choisi. Un nouvel appui sur un bouton de réseau propose de quitter le duel.

Pendant la partie. Les options de l&apos;hôte décident des manches, du vent, des météores et de la foudre ; le son, la trajectoire et la vitesse du jeu sont propres à chaque joueur. Après chaque tir, les deux jeux vérifient qu&apos;ils sont toujours d&apos;accord. S&apos;ils ne le sont plus, si la liaison est perdue ou si l&apos;autre jeu reste muet pendant 15 secondes, la partie est abandonnée avec un message sur les deux écrans.

Le classement. Chaque ordinateur n&apos;inscrit que son propre joueur, selon les mêmes règles qu&apos;une partie sur un seul ordinateur ; l&apos;autre joueur n&apos;est jamais ajouté à votre liste. Une partie terminée avant la fin ne change le classement de personne. En ligne de commande, varnholt --host [PORT] [--code NNNN] héberge un duel et varnholt --join HOST[:PORT] --code NNNN le rejoint.</translation>
    </message>
    <message>
        <source>Every set you play is kept, even one you leave early, and can be watched again: to see how a set was won, to show it to a friend, or to send it along with a report of something that went wrong.

The Replays window. The film button of the Player List (or Alt+R) opens it: the sets kept, the newest first, with their date, players, rounds and winner; a set that was left before its end is marked as left. Choose one and press Watch (or double-click it, or press Enter). Help (or F1) opens this topic, and Close (or Esc) goes back to the Player List.

Watching. The set is played again in the game window with its battlefields, shots, meteors, lightning and summaries, exactly as it happened. Pause holds it before the next move and Play goes on; Next Shot makes that move at once and Next Round hurries on to the next round; the Game Speed slider works as in a game. The controls that would change the set are greyed, and nothing you watch changes the standings. Close Replay (or Esc) goes back to the Replays window.

Damaged replays. Before a set is shown it is played through the rules of the game and checked shot by shot. A replay that has been damaged or edited is refused with a message saying which line is wrong, and one that does not agree with the set it was made from is not shown.

Where they are kept. The newest 200 sets are kept in the folder replays beside the Player List; the setting ReplaysKept changes the number, and the oldest go first. Replays never change the Player List. From the command line, varnholt --replay FILE opens a kept set in the game window, and varnholt --replay FILE --verify checks one without showing it.</source>
        <comment>1600</comment>
        <translation>Chaque partie jouée est gardée, même celle que vous quittez avant la fin, et peut être revue : pour voir comment une partie a été gagnée, pour la montrer à un ami ou pour la joindre au signalement d&apos;un problème.

La fenêtre des rediffusions. Le bouton pellicule de la liste des joueurs (ou Alt+R) l&apos;ouvre : les parties gardées, la plus récente en tête, avec leur date, leurs joueurs, leurs manches et leur vainqueur ; une partie quittée avant la fin est marquée comme abandonnée. Choisissez-en une et appuyez sur Revoir (ou double-cliquez dessus, ou appuyez sur Entrée). Aide (ou F1) ouvre ce sujet, et Fermer (ou Échap) ramène à la liste des joueurs.

Revoir. La partie se rejoue dans la fenêtre de jeu avec ses champs de bataille, ses tirs, ses météores, ses éclairs et ses bilans, exactement comme elle s&apos;est déroulée. Pause l&apos;arrête avant le coup suivant et Lecture la relance ; Tir suivant joue ce coup tout de suite et Manche suivante passe vite à la manche suivante ; le curseur Vitesse du jeu agit comme en partie. Les commandes qui changeraient la partie sont grisées, et rien de ce que vous regardez ne change le classement. Fermer (ou Échap) ramène à la fenêtre des rediffusions.

Rediffusions endommagées. Avant d&apos;être montrée, une partie est rejouée selon les règles du jeu et vérifiée tir par tir. Une rediffusion endommagée ou modifiée est refusée, avec un message qui indique la ligne fautive, et une rediffusion qui ne correspond pas à la partie dont elle provient n&apos;est pas montrée.

Où elles sont gardées. Les 200 parties les plus récentes sont gardées dans le dossier replays à côté de la liste des joueurs ; le réglage ReplaysKept change ce nombre, et les plus anciennes partent les premières. Les rediffusions ne changent jamais la liste des joueurs. En ligne de commande, varnholt --replay FICHIER ouvre une partie gardée dans la fenêtre de jeu, et varnholt --replay FICHIER --verify en vérifie une sans la montrer.</translation>
    </message>
</context>
<context>
    <name>VersionInfo</name>
    <message>
        <source>Artillery Combat Game</source>
        <translation>Jeu de combat d&apos;artillerie</translation>
    </message>
</context>
<context>
    <name>basVarnholt</name>
    <message>
        <source>Terminating...</source>
        <translation>Fermeture…</translation>
    </message>
    <message>
        <source>%1 is already loaded
and running on your computer!</source>
        <translation>%1 est déjà chargé
et tourne déjà sur votre ordinateur !</translation>
    </message>
    <message>
        <source>%1 cannot make sure that only one copy of it runs.</source>
        <translation>%1 ne peut pas s&apos;assurer qu&apos;une seule copie tourne à la fois.</translation>
    </message>
    <message>
        <source>It starts anyway; please start no second copy meanwhile.</source>
        <translation>Il démarre quand même ; merci de ne pas en lancer une deuxième copie en attendant.</translation>
    </message>
    <message>
        <source>The folder for the Player List could not be created:
%1

Players cannot be saved until it can.</source>
        <translation>Le dossier de la liste des joueurs n&apos;a pas pu être créé :
%1

Aucun joueur ne peut être enregistré tant qu&apos;il n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The Player List of an older version
%1
could not be renamed to
%2:
%3

It is used under its old name.</source>
        <translation>La liste des joueurs d&apos;une version précédente
%1
n&apos;a pas pu être renommée en
%2 :
%3

Elle reste utilisée sous son ancien nom.</translation>
    </message>
    <message>
        <source>There is no runtime folder, and no folder of the user&apos;s own under %1 could be made for its lock file.</source>
        <translation>Il n&apos;y a pas de dossier d&apos;exécution, et aucun dossier propre à l&apos;utilisateur n&apos;a pu être créé sous %1 pour le fichier de verrou.</translation>
    </message>
</context>
<context>
    <name>frmGetPlayers</name>
    <message>
        <source>(The entry will be limited to 20 characters)</source>
        <translation>(20 caractères au plus)</translation>
    </message>
    <message>
        <source>The Players</source>
        <translation>Les joueurs</translation>
    </message>
    <message>
        <source>The Options</source>
        <translation>Les options</translation>
    </message>
    <message>
        <source> Playing field size </source>
        <translation> Taille du terrain </translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Rounds per Set</source>
        <translation>Manches par partie</translation>
    </message>
    <message>
        <source> Form Fade effects </source>
        <translation> Fondu des fenêtres </translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source> This effect is not available on your operating system </source>
        <translation> Cet effet n&apos;est pas disponible sur votre système </translation>
    </message>
    <message>
        <source> %1 Player List</source>
        <translation> %1 – Liste des joueurs</translation>
    </message>
    <message>
        <source> Player %1 </source>
        <translation> Joueur %1 </translation>
    </message>
    <message>
        <source>Play the
Computer!</source>
        <translation>Contre la
machine !</translation>
    </message>
    <message>
        <source> Help &lt;F1&gt; </source>
        <translation> Aide &lt;F1&gt; </translation>
    </message>
    <message>
        <source> Add a New Player to the List </source>
        <translation> Ajouter un joueur à la liste </translation>
    </message>
    <message>
        <source> Change the Highlighted Player&apos;s Name </source>
        <translation> Renommer le joueur sélectionné </translation>
    </message>
    <message>
        <source> Delete the Highlighted Player </source>
        <translation> Supprimer le joueur sélectionné </translation>
    </message>
    <message>
        <source> Email a friend about this game! </source>
        <translation> Parler de ce jeu à un ami par courriel ! </translation>
    </message>
    <message>
        <source> Quit the Game &lt;Esc&gt; </source>
        <translation> Quitter le jeu &lt;Échap&gt; </translation>
    </message>
    <message>
        <source>Player List</source>
        <translation>Liste des joueurs</translation>
    </message>
    <message>
        <source>The Player List could not be read.</source>
        <translation>La liste des joueurs n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>Damaged Player List</source>
        <translation>Liste des joueurs endommagée</translation>
    </message>
    <message>
        <source>The Player List file &quot;%1&quot; is damaged: only its first %2 players could be read.

Before the list is next changed, the damaged file is copied to &quot;%3&quot;, so nothing in it is lost.</source>
        <translation>Le fichier de la liste des joueurs « %1 » est endommagé : seuls ses %2 premiers joueurs ont pu être lus.

Avant la prochaine modification de la liste, le fichier endommagé est copié dans « %3 », pour que rien ne soit perdu.</translation>
    </message>
    <message>
        <source>Empty Player List</source>
        <translation>Liste des joueurs vide</translation>
    </message>
    <message>
        <source>There are currently no players in the Player List.

Please add players to the list, and then select them
by double-clicking on the players&apos; names.</source>
        <translation>La liste des joueurs est vide pour l&apos;instant.

Ajoutez des joueurs à la liste, puis choisissez-les
en double-cliquant sur leur nom.</translation>
    </message>
    <message>
        <source> Player 1 </source>
        <translation> Joueur 1 </translation>
    </message>
    <message>
        <source> Double-click to UNselect </source>
        <translation> Double-clic : ANNULER </translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Are you sure you wish to quit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; has a character the Player List cannot store.

Please use the letters, digits and punctuation of Western European languages.</source>
        <translation>Le nom « %1 » contient un caractère que la liste des joueurs ne sait pas enregistrer.

Utilisez les lettres, chiffres et signes de ponctuation des langues d&apos;Europe occidentale.</translation>
    </message>
    <message>
        <source>The Player List on disk has not been changed:</source>
        <translation>La liste des joueurs sur le disque n&apos;a pas été modifiée :</translation>
    </message>
    <message>
        <source>Please click on a player&apos;s name first.</source>
        <translation>Cliquez d&apos;abord sur le nom d&apos;un joueur.</translation>
    </message>
    <message>
        <source>That name is already in the Player List!</source>
        <translation>Ce nom figure déjà dans la liste des joueurs !</translation>
    </message>
    <message>
        <source>Enter a Player&apos;s Name</source>
        <translation>Entrez le nom du joueur</translation>
    </message>
    <message>
        <source>The player could not be added.</source>
        <translation>Le joueur n&apos;a pas pu être ajouté.</translation>
    </message>
    <message>
        <source>Change name from %1

to...</source>
        <translation>Renommer %1

en…</translation>
    </message>
    <message>
        <source>The name could not be changed.</source>
        <translation>Le nom n&apos;a pas pu être modifié.</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove %1 from the list?</source>
        <translation>Voulez-vous vraiment retirer %1 de la liste ?</translation>
    </message>
    <message>
        <source>The player could not be removed.</source>
        <translation>Le joueur n&apos;a pas pu être retiré.</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>The list now shows the players as they are.</source>
        <translation>La liste montre maintenant les joueurs tels qu&apos;ils sont.</translation>
    </message>
    <message>
        <source> Watch the Sets Played &lt;Alt+R&gt; </source>
        <translation> Revoir les parties jouées &lt;Alt+R&gt; </translation>
    </message>
    <message>
        <source> Player %1 (network) </source>
        <translation> Joueur %1 (réseau) </translation>
    </message>
    <message>
        <source> Player %1 (you) </source>
        <translation> Joueur %1 (vous) </translation>
    </message>
    <message>
        <source>Network duel</source>
        <translation>Duel en réseau</translation>
    </message>
    <message>
        <source> Host a Network Duel &lt;Alt+H&gt; </source>
        <translation> Héberger un duel en réseau &lt;Alt+H&gt; </translation>
    </message>
    <message>
        <source> Join a Network Duel &lt;Alt+J&gt; </source>
        <translation> Rejoindre un duel en réseau &lt;Alt+J&gt; </translation>
    </message>
    <message>
        <source>Leave the network duel?</source>
        <translation>Quitter le duel en réseau ?</translation>
    </message>
</context>
<context>
    <name>frmGetSkillLevel</name>
    <message>
        <source> &amp;Poor</source>
        <translation> &amp;Faible</translation>
    </message>
    <message>
        <source> &amp;Fair</source>
        <translation> &amp;Moyen</translation>
    </message>
    <message>
        <source> &amp;Good</source>
        <translation> &amp;Bon</translation>
    </message>
    <message>
        <source> Select a Skill Level for Your Computer</source>
        <translation> Choisissez le niveau de l&apos;ordinateur</translation>
    </message>
</context>
<context>
    <name>frmHostDuel</name>
    <message>
        <source>Give your friend one of these addresses, the port and the join code. The set starts once both of you have picked your player.</source>
        <translation>Donnez à votre ami l&apos;une de ces adresses, le port et le code d&apos;accès. La partie commence dès que vous avez choisi chacun votre joueur.</translation>
    </message>
    <message>
        <source>&amp;Addresses of this computer:</source>
        <translation>&amp;Adresses de cet ordinateur :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Code d&apos;accès :</translation>
    </message>
    <message>
        <source>&amp;Help &lt;F1&gt;</source>
        <translation>A&amp;ide &lt;F1&gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel &lt;Esc&gt;</source>
        <translation>A&amp;nnuler &lt;Échap&gt;</translation>
    </message>
    <message>
        <source>This game cannot listen for the other player:
%1</source>
        <translation>Ce jeu ne peut pas attendre l&apos;autre joueur :
%1</translation>
    </message>
    <message>
        <source>Players on the local network also find this game in their list of games.</source>
        <translation>Les joueurs du réseau local trouvent aussi ce jeu dans leur liste de parties.</translation>
    </message>
    <message>
        <source>This game cannot be announced on the local network: give your friend the address.</source>
        <translation>Ce jeu ne peut pas être annoncé sur le réseau local : donnez l&apos;adresse à votre ami.</translation>
    </message>
    <message>
        <source>Waiting for your friend to join...</source>
        <translation>En attente de votre ami...</translation>
    </message>
    <message>
        <source>%1 Waiting for your friend to join...</source>
        <translation>%1 En attente de votre ami...</translation>
    </message>
</context>
<context>
    <name>frmJoinDuel</name>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>&amp;Parties sur le réseau local :</translation>
    </message>
    <message>
        <source>&amp;Address (host or host:port):</source>
        <translation>&amp;Adresse (hôte ou hôte:port) :</translation>
    </message>
    <message>
        <source>Join &amp;code:</source>
        <translation>&amp;Code d&apos;accès :</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>&amp;Help &lt;F1&gt;</source>
        <translation>A&amp;ide &lt;F1&gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel &lt;Esc&gt;</source>
        <translation>A&amp;nnuler &lt;Échap&gt;</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No games can be found on the local network. Type the address your friend gives you.</source>
        <translation>Aucune partie ne peut être trouvée sur le réseau local. Tapez l&apos;adresse que votre ami vous donne.</translation>
    </message>
    <message>
        <source>Looking for games on the local network... Or type the address your friend gives you.</source>
        <translation>Recherche de parties sur le réseau local... Ou tapez l&apos;adresse que votre ami vous donne.</translation>
    </message>
    <message>
        <source>Choose a game, or type the address your friend gives you.</source>
        <translation>Choisissez une partie, ou tapez l&apos;adresse que votre ami vous donne.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address: a name, an IPv4 or IPv6 address, with :port if it has one.</source>
        <translation>Tapez l&apos;adresse de l&apos;hôte : un nom, une adresse IPv4 ou IPv6, avec :port s&apos;il y en a un.</translation>
    </message>
    <message>
        <source>Type the four digits of the join code.</source>
        <translation>Tapez les quatre chiffres du code d&apos;accès.</translation>
    </message>
</context>
<context>
    <name>frmManual</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Getting the Players&apos; Names</source>
        <translation>Inscrire les joueurs</translation>
    </message>
    <message>
        <source>Playing the Game</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Game Tips</source>
        <translation>Conseils de jeu</translation>
    </message>
    <message>
        <source>The Player Rating System</source>
        <translation>Le classement des joueurs</translation>
    </message>
    <message>
        <source>About Varnholt</source>
        <translation>À propos de Varnholt</translation>
    </message>
    <message>
        <source>About Zor Software</source>
        <translation>À propos de Zor Software</translation>
    </message>
    <message>
        <source>Email Zor Software</source>
        <translation>Écrire à Zor Software</translation>
    </message>
    <message>
        <source>Visit Zor Software&apos;s Web Page</source>
        <translation>Visiter le site de Zor Software</translation>
    </message>
    <message>
        <source>Exit this Menu</source>
        <translation>Fermer ce menu</translation>
    </message>
    <message>
        <source> Help Topics &lt;F1&gt; </source>
        <translation> Sujets d&apos;aide &lt;F1&gt; </translation>
    </message>
    <message>
        <source> Finished &lt;Esc&gt; </source>
        <translation> Terminé &lt;Échap&gt; </translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Sujets d&apos;aide</translation>
    </message>
    <message>
        <source> %1 - Help Window</source>
        <translation> %1 – Aide</translation>
    </message>
    <message>
        <source>&amp;Help Topics
(F1)</source>
        <translation>&amp;Sujets d&apos;aide
(F1)</translation>
    </message>
    <message>
        <source> Be sure your printer is ready! </source>
        <translation> Vérifiez que l&apos;imprimante est prête ! </translation>
    </message>
    <message>
        <source>&amp;Return
(Esc)</source>
        <translation>&amp;Retour
(Échap)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>There is no printer to print on: no printer is installed, or the print system is not running.

Would you like to save this topic as a PDF file instead?</source>
        <translation>Aucune imprimante disponible : aucune n&apos;est installée, ou le système d&apos;impression ne fonctionne pas.

Voulez-vous plutôt enregistrer ce sujet dans un fichier PDF ?</translation>
    </message>
    <message>
        <source>Save Topic as PDF</source>
        <translation>Enregistrer le sujet en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1, Help Section: %2</source>
        <translation>%1, aide : %2</translation>
    </message>
    <message>
        <source>The PDF file could not be written:</source>
        <translation>Le fichier PDF n&apos;a pas pu être écrit :</translation>
    </message>
    <message>
        <source>The topic could not be printed. Please check your printer.</source>
        <translation>Le sujet n&apos;a pas pu être imprimé. Vérifiez l&apos;imprimante.</translation>
    </message>
    <message>
        <source>A Network Duel</source>
        <translation>Un duel en réseau</translation>
    </message>
    <message>
        <source>Watching Sets Again</source>
        <translation>Revoir des parties</translation>
    </message>
</context>
<context>
    <name>frmNetworkDuel</name>
    <message>
        <source>Host a Network Duel</source>
        <translation>Héberger un duel en réseau</translation>
    </message>
    <message>
        <source>Join a Network Duel</source>
        <translation>Rejoindre un duel en réseau</translation>
    </message>
</context>
<context>
    <name>frmNewUser</name>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>Welcome! Are you a new user? If so, then let&apos;s take a moment for a quick overview.</source>
        <translation>Bienvenue ! Vous débutez ? Alors voici un petit tour d&apos;horizon.</translation>
    </message>
    <message>
        <source>Don&apos;t show this screen again</source>
        <translation>Ne plus afficher cet écran</translation>
    </message>
    <message>
        <source> %1 - New User Overview</source>
        <translation> %1 – Premiers pas</translation>
    </message>
</context>
<context>
    <name>frmPlayGame</name>
    <message>
        <source>&amp;Shoot</source>
        <translation>&amp;Tirer</translation>
    </message>
    <message>
        <source>Quit this Set &lt;Esc&gt;</source>
        <translation>Abandonner &lt;Échap&gt;</translation>
    </message>
    <message>
        <source> (Skill level: Good)</source>
        <translation> (niveau : Bon)</translation>
    </message>
    <message>
        <source> (Skill level: Fair)</source>
        <translation> (niveau : Moyen)</translation>
    </message>
    <message>
        <source> (Skill level: Poor)</source>
        <translation> (niveau : Faible)</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source> %1 Playing Field</source>
        <translation> %1 – Champ de bataille</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Game Speed</source>
        <translation>Vitesse du jeu</translation>
    </message>
    <message>
        <source> Click here to shoot </source>
        <translation> Cliquez ici pour tirer </translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Manche %1 sur %2</translation>
    </message>
    <message>
        <source>Men Left: %1</source>
        <translation>Hommes : %1</translation>
    </message>
    <message>
        <source>%1 loses this round!</source>
        <translation>%1 perd cette manche !</translation>
    </message>
    <message>
        <source>%1-

You can&apos;t shoot because you have no men left!</source>
        <translation>%1 –

Vous ne pouvez pas tirer : il ne vous reste plus un seul homme !</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation>Vit. : %1</translation>
    </message>
    <message>
        <source>Angle:   %1</source>
        <translation>Angle :   %1</translation>
    </message>
    <message>
        <source>Game Speed: %1</source>
        <translation>Vitesse du jeu : %1</translation>
    </message>
    <message>
        <source>Are you sure you want to quit this set?</source>
        <translation>Voulez-vous vraiment quitter cette partie ?</translation>
    </message>
    <message>
        <source>Game Speed Setting</source>
        <translation>Vitesse du jeu</translation>
    </message>
    <message>
        <source>I notice you&apos;ve changed the game speed setting.

Would you like to keep this speed setting from now on?</source>
        <translation>Vous avez changé la vitesse du jeu.

Voulez-vous garder cette vitesse à partir de maintenant ?</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source> Enable Sounds </source>
        <translation> Activer les sons </translation>
    </message>
    <message>
        <source>Trajectory</source>
        <translation>Trajectoire</translation>
    </message>
    <message>
        <source> Show the flight trajectory </source>
        <translation> Afficher la trajectoire de l&apos;obus </translation>
    </message>
    <message>
        <source>Meteors</source>
        <translation>Météores</translation>
    </message>
    <message>
        <source> Meteor Showers </source>
        <translation> Pluies de météores </translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Éclairs</translation>
    </message>
    <message>
        <source> Lightning Display </source>
        <translation> Orages et éclairs </translation>
    </message>
    <message>
        <source> Wind Effects </source>
        <translation> Le vent dévie les obus </translation>
    </message>
    <message>
        <source> Shoot your Artillery Piece </source>
        <translation> Faire feu avec votre canon </translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Tirer</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Next Shot</source>
        <translation>&amp;Tir suivant</translation>
    </message>
    <message>
        <source>Next &amp;Round</source>
        <translation>&amp;Manche suivante</translation>
    </message>
    <message>
        <source>Watching a replay</source>
        <translation>Rediffusion en cours</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <source> %1 Replay</source>
        <translation> %1 – Rediffusion</translation>
    </message>
    <message>
        <source>Close Replay &lt;Esc&gt;</source>
        <translation>Fermer &lt;Échap&gt;</translation>
    </message>
    <message>
        <source>Here the set was left.</source>
        <translation>C&apos;est ici que la partie a été abandonnée.</translation>
    </message>
    <message>
        <source>%1

does not agree with the set it was made from (%2), so it is not shown any further.</source>
        <translation>%1

ne correspond pas à la partie dont elle provient (%2) : la suite n&apos;est pas montrée.</translation>
    </message>
    <message>
        <source>Network duel</source>
        <translation>Duel en réseau</translation>
    </message>
</context>
<context>
    <name>frmReplays</name>
    <message>
        <source> %1 Replays</source>
        <translation> %1 – Rediffusions</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Manches</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Vainqueur</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Revoir</translation>
    </message>
    <message>
        <source>&amp;Help &lt;F1&gt;</source>
        <translation>A&amp;ide &lt;F1&gt;</translation>
    </message>
    <message>
        <source>&amp;Close &lt;Esc&gt;</source>
        <translation>&amp;Fermer &lt;Échap&gt;</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>(left)</source>
        <translation>(abandonnée)</translation>
    </message>
    <message>
        <source>(cannot be read)</source>
        <translation>(illisible)</translation>
    </message>
    <message>
        <source>No sets have been kept yet: every set you play is kept here.</source>
        <translation>Aucune partie enregistrée pour l&apos;instant : chaque partie jouée est gardée ici.</translation>
    </message>
    <message>
        <source>%1 sets kept, the newest first.</source>
        <translation>%1 parties enregistrées, la plus récente en tête.</translation>
    </message>
    <message>
        <source>%1

cannot be read: %2</source>
        <translation>%1

ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1

is not a replay this version can show.
Line %2: %3</source>
        <translation>%1

n&apos;est pas une rediffusion que cette version sait montrer.
Ligne %2 : %3</translation>
    </message>
    <message>
        <source>%1

does not agree with the set it was made from, so it is not shown.
%2</source>
        <translation>%1

ne correspond pas à la partie dont elle provient : elle n&apos;est pas montrée.
%2</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
</context>
<context>
    <name>frmSummary</name>
    <message>
        <source>O&amp;kay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Rounds Won -</source>
        <translation>Manches gagnées –</translation>
    </message>
    <message>
        <source>Kills this Round -</source>
        <translation>Tués dans la manche –</translation>
    </message>
    <message>
        <source>Kills this Set -</source>
        <translation>Tués dans la partie –</translation>
    </message>
    <message>
        <source> Hey </source>
        <translation> Hé </translation>
    </message>
    <message>
        <source>The Player List could not be updated.</source>
        <translation>La liste des joueurs n&apos;a pas pu être mise à jour.</translation>
    </message>
    <message>
        <source>The Player List on disk has not been changed:</source>
        <translation>La liste des joueurs sur le disque n&apos;a pas été modifiée :</translation>
    </message>
    <message>
        <source> Hey %1,</source>
        <translation> Hé, %1 !</translation>
    </message>
    <message>
        <source>Players Update</source>
        <translation>Classement mis à jour</translation>
    </message>
    <message>
        <source>Set Summary</source>
        <translation>Bilan de la partie</translation>
    </message>
    <message>
        <source>Round Summary</source>
        <translation>Bilan de la manche</translation>
    </message>
    <message>
        <source>%1 wins this Set!</source>
        <translation>%1 remporte la partie !</translation>
    </message>
    <message>
        <source>%1 wins this Round!</source>
        <translation>%1 remporte la manche !</translation>
    </message>
    <message>
        <source>%1 &amp; %2--
Your overall rating and standing among other players
have been updated and recorded in the Player List.</source>
        <translation>%1 et %2 –
votre note générale et votre rang parmi les autres joueurs
ont été mis à jour et inscrits dans la liste des joueurs.</translation>
    </message>
</context>
<context>
    <name>frmTitlePage</name>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source> Click here to email %1 </source>
        <translation> Cliquez ici pour écrire à %1 </translation>
    </message>
    <message>
        <source> Click here to visit %1&apos;s web page </source>
        <translation> Cliquez ici pour visiter le site de %1 </translation>
    </message>
    <message>
        <source> Let&apos;s have some fun! </source>
        <translation> Allez, on s&apos;amuse ! </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Host a network duel</source>
        <translation>Héberger un duel en réseau</translation>
    </message>
    <message>
        <source>This game cannot listen for the other player:
%1</source>
        <translation>Ce jeu ne peut pas attendre l&apos;autre joueur :
%1</translation>
    </message>
</context>
</TS>
