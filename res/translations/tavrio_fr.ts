<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About author</source>
        <translation>À propos de l&apos;auteur</translation>
    </message>
    <message>
        <source>Tavrio. The Tavrio authors &lt;tavrio@example.org&gt;</source>
        <translation>Tavrio. Les auteurs de Tavrio &lt;tavrio@example.org&gt;</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ClipboardImage</name>
    <message>
        <source>The image on the clipboard is %1 x %2 pixels, too large to paste.</source>
        <translation>L&apos;image du presse-papiers mesure %1 x %2 pixels, trop grande pour être collée.</translation>
    </message>
    <message>
        <source>The image on the clipboard could not be read.</source>
        <translation>L&apos;image du presse-papiers n&apos;a pas pu être lue.</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open an existing image</source>
        <translation>Ouvrir une image existante</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>Forget the pictures opened last</source>
        <translation>Oublier les dernières images ouvertes</translation>
    </message>
    <message>
        <source>&amp;Save bitmap</source>
        <translation>&amp;Enregistrer sous…</translation>
    </message>
    <message>
        <source>Stores the bitmap</source>
        <translation>Enregistre l&apos;image bitmap</translation>
    </message>
    <message>
        <source>Save bitmap</source>
        <translation>Enregistrer l&apos;image bitmap</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Print the picture</source>
        <translation>Imprimer l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Next File</source>
        <translation>Fichier &amp;suivant</translation>
    </message>
    <message>
        <source>Open the next BMP file of the picture&apos;s folder</source>
        <translation>Ouvrir le fichier BMP suivant du dossier de l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Previous File</source>
        <translation>Fichier &amp;précédent</translation>
    </message>
    <message>
        <source>Open the previous BMP file of the picture&apos;s folder</source>
        <translation>Ouvrir le fichier BMP précédent du dossier de l&apos;image</translation>
    </message>
    <message>
        <source>Move to &amp;Trash</source>
        <translation>&amp;Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Move the picture&apos;s file to the desktop&apos;s trash</source>
        <translation>Mettre le fichier de l&apos;image à la corbeille du bureau</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo the last edit</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo the edit undone last</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Put the picture, with its edits, on the clipboard</source>
        <translation>Mettre l&apos;image, avec ses modifications, dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Show the clipboard&apos;s picture as a new one</source>
        <translation>Afficher l&apos;image du presse-papiers comme une nouvelle image</translation>
    </message>
    <message>
        <source>&amp;X</source>
        <translation>&amp;X</translation>
    </message>
    <message>
        <source>Flips image horizontally</source>
        <translation>Retourne l&apos;image horizontalement</translation>
    </message>
    <message>
        <source>Flip X</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>&amp;Y</source>
        <translation>&amp;Y</translation>
    </message>
    <message>
        <source>Flips image vertically</source>
        <translation>Retourne l&apos;image verticalement</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>&amp;Clockwise</source>
        <translation>Sens &amp;horaire</translation>
    </message>
    <message>
        <source>Rotates image a quarter turn clockwise</source>
        <translation>Fait pivoter l&apos;image d&apos;un quart de tour dans le sens horaire</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Pivoter dans le sens horaire</translation>
    </message>
    <message>
        <source>C&amp;ounter-clockwise</source>
        <translation>Sens &amp;antihoraire</translation>
    </message>
    <message>
        <source>Rotates image a quarter turn counter-clockwise</source>
        <translation>Fait pivoter l&apos;image d&apos;un quart de tour dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>Pivoter dans le sens antihoraire</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rouge</translation>
    </message>
    <message>
        <source>Invert red channel in the image</source>
        <translation>Inverser le canal rouge de l&apos;image</translation>
    </message>
    <message>
        <source>Invert Red</source>
        <translation>Inverser le rouge</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>Invert green channel in the image</source>
        <translation>Inverser le canal vert de l&apos;image</translation>
    </message>
    <message>
        <source>Invert Green</source>
        <translation>Inverser le vert</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Bleu</translation>
    </message>
    <message>
        <source>Invert blue channel in the image</source>
        <translation>Inverser le canal bleu de l&apos;image</translation>
    </message>
    <message>
        <source>Invert Blue</source>
        <translation>Inverser le bleu</translation>
    </message>
    <message>
        <source>Split...</source>
        <translation>Découper…</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Afficher ou masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Afficher ou masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Show the image larger</source>
        <translation>Afficher l&apos;image en plus grand</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Show the image smaller</source>
        <translation>Afficher l&apos;image en plus petit</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>Show the image at its natural size, one screen pixel per image pixel</source>
        <translation>Afficher l&apos;image à sa taille naturelle, un pixel de l&apos;écran par pixel de l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>Ajuster à la &amp;fenêtre</translation>
    </message>
    <message>
        <source>Show the whole image in the window, never above its natural size</source>
        <translation>Afficher toute l&apos;image dans la fenêtre, jamais au-delà de sa taille naturelle</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>Show the picture alone on the whole screen</source>
        <translation>Afficher l&apos;image seule sur tout l&apos;écran</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>List every command with its keys</source>
        <translation>Lister toutes les commandes avec leurs touches</translation>
    </message>
    <message>
        <source>About Tavrio...</source>
        <translation>À propos de Tavrio…</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Afficher les informations du programme, le numéro de version et le copyright</translation>
    </message>
    <message>
        <source>Scroll to the top</source>
        <translation>Défiler tout en haut</translation>
    </message>
    <message>
        <source>Scroll to the bottom</source>
        <translation>Défiler tout en bas</translation>
    </message>
    <message>
        <source>Scroll to the top left corner</source>
        <translation>Défiler au coin supérieur gauche</translation>
    </message>
    <message>
        <source>Scroll to the bottom right corner</source>
        <translation>Défiler au coin inférieur droit</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Split the picture into tiles written to a folder</source>
        <translation>Découper l&apos;image en tuiles écrites dans un dossier</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>Propri&amp;étés</translation>
    </message>
    <message>
        <source>Show or hide what the picture&apos;s file holds: its header, its palette</source>
        <translation>Affiche ou masque ce que contient le fichier de l&apos;image : son en-tête, sa palette</translation>
    </message>
    <message>
        <source>Slideshow Inter&amp;val</source>
        <translation>&amp;Intervalle du diaporama</translation>
    </message>
    <message>
        <source>&amp;Thumbnails</source>
        <translation>&amp;Vignettes</translation>
    </message>
    <message>
        <source>Show or hide the strip of the folder&apos;s pictures</source>
        <translation>Afficher ou masquer le bandeau des images du dossier</translation>
    </message>
    <message>
        <source>&amp;Slideshow</source>
        <translation>&amp;Diaporama</translation>
    </message>
    <message>
        <source>Show the folder&apos;s pictures one after another on the whole screen</source>
        <translation>Afficher les images du dossier l&apos;une après l&apos;autre en plein écran</translation>
    </message>
    <message>
        <source>&amp;2 Seconds</source>
        <translation>&amp;2 secondes</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 2 seconds</source>
        <translation>Afficher chaque image du diaporama pendant 2 secondes</translation>
    </message>
    <message>
        <source>&amp;5 Seconds</source>
        <translation>&amp;5 secondes</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 5 seconds</source>
        <translation>Afficher chaque image du diaporama pendant 5 secondes</translation>
    </message>
    <message>
        <source>1&amp;0 Seconds</source>
        <translation>1&amp;0 secondes</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 10 seconds</source>
        <translation>Afficher chaque image du diaporama pendant 10 secondes</translation>
    </message>
    <message>
        <source>&amp;30 Seconds</source>
        <translation>&amp;30 secondes</translation>
    </message>
    <message>
        <source>Show each picture of the slideshow for 30 seconds</source>
        <translation>Afficher chaque image du diaporama pendant 30 secondes</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Afficher dans le &amp;dossier</translation>
    </message>
    <message>
        <source>Open the picture&apos;s folder in the file manager, the file selected</source>
        <translation>Ouvrir le dossier de l&apos;image dans le gestionnaire de fichiers, le fichier sélectionné</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Défiler vers la gauche</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Défiler vers la droite</translation>
    </message>
    <message>
        <source>Scroll a page left</source>
        <translation>Défiler d&apos;une page vers la gauche</translation>
    </message>
    <message>
        <source>Scroll a page right</source>
        <translation>Défiler d&apos;une page vers la droite</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>usage: tavrio [FILE...]
       tavrio -- FILE...
       tavrio --help | --version

Looks at a Windows BMP file and applies whole-image edits: flip left-right or top-bottom,
invert the red, green or blue channel, save as a 32-bpp BMP, split into N x N tiles.

  FILE       the BMP file to open; the window opens without one, or with a message
             when the file is not one it opens; of several, the first opens, and Next
             and Previous File walk them in the order given
  --help, -h prints this and ends
  --version  prints the version and ends

Keys: Ctrl+C and Ctrl+V copy and paste the picture, F11 shows it full screen
(Escape goes back), Ctrl+S saves BMP or, for a name ending in .png, PNG.
Delete moves the picture&apos;s file to the trash, after asking; Space and Backspace go
to the next and previous file, Ctrl+P prints. Help, Keyboard Shortcuts lists every
key.

Qt&apos;s own options (-platform, -display, -style, ...) are taken too; any other option is
a usage error (exit status 2).
Settings: $XDG_CONFIG_HOME/tavrio/tavrio.conf (~/.config when XDG_CONFIG_HOME is not
set); the first start copies those of Local AppWizard-Generated Applications/Tavrio.ini.
</source>
        <translation>utilisation&#xa0;: tavrio [FICHIER…]
              tavrio -- FICHIER…
              tavrio --help | --version

Affiche un fichier BMP Windows et applique des modifications à toute l&apos;image&#xa0;: retourner
de gauche à droite ou de haut en bas, inverser le canal rouge, vert ou bleu, enregistrer
en BMP 32 bpp, découper en N × N tuiles.

  FICHIER    le fichier BMP à ouvrir&#xa0;; sans lui la fenêtre s&apos;ouvre vide, ou avec un
             message si le fichier n&apos;est pas de ceux qu&apos;elle ouvre&#xa0;; s&apos;il y en a
             plusieurs, le premier s&apos;ouvre, et «&#xa0;Fichier suivant&#xa0;» et «&#xa0;Fichier
             précédent&#xa0;» les parcourent dans l&apos;ordre donné
  --help, -h affiche cette aide et termine
  --version  affiche la version et termine

Touches&#xa0;: Ctrl+C et Ctrl+V copient et collent l&apos;image, F11 l&apos;affiche en plein écran
(Échap revient), Ctrl+S enregistre en BMP ou, pour un nom se terminant par .png, en PNG.
Suppr met le fichier de l&apos;image à la corbeille, après confirmation&#xa0;; Espace et
Retour arrière passent au fichier suivant et précédent, Ctrl+P imprime. «&#xa0;Aide,
Raccourcis clavier&#xa0;» liste toutes les touches.

Les options de Qt (-platform, -display, -style, …) sont acceptées aussi&#xa0;; toute autre
option est une erreur d&apos;utilisation (code de sortie 2).
Réglages&#xa0;: $XDG_CONFIG_HOME/tavrio/tavrio.conf (~/.config si XDG_CONFIG_HOME n&apos;est pas
défini)&#xa0;; le premier démarrage reprend ceux de Local AppWizard-Generated Applications/Tavrio.ini.
</translation>
    </message>
    <message>
        <source>tavrio: unknown option %1
Try &apos;tavrio --help&apos; for more information.
</source>
        <translation>tavrio&#xa0;: option inconnue %1
Saisissez « tavrio --help » pour plus d&apos;informations.
</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The folder of %1 could not be opened.</source>
        <translation>Le dossier de %1 n&apos;a pas pu être ouvert.</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>The last action could not be completed:
%1</source>
        <translation>La dernière action n&apos;a pas pu être menée à bien&#xa0;:
%1</translation>
    </message>
    <message>
        <source>there is not enough memory.</source>
        <translation>la mémoire est insuffisante.</translation>
    </message>
    <message>
        <source>an unknown error occurred.</source>
        <translation>une erreur inconnue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>ImageDocument</name>
    <message>
        <source>Flip X</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Y</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Invert Red</source>
        <translation>Inverser le rouge</translation>
    </message>
    <message>
        <source>Invert Green</source>
        <translation>Inverser le vert</translation>
    </message>
    <message>
        <source>Invert Blue</source>
        <translation>Inverser le bleu</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Pivoter dans le sens horaire</translation>
    </message>
    <message>
        <source>Rotate Counter-clockwise</source>
        <translation>Pivoter dans le sens antihoraire</translation>
    </message>
    <message>
        <source>%1: eigther wrong image type or compression applied.
Choose another bitmap, please.</source>
        <translation>%1&#xa0;: soit le type d&apos;image est incorrect, soit une compression est appliquée.
Veuillez choisir une autre image bitmap.</translation>
    </message>
    <message>
        <source>%1: the bitmap could not be saved.</source>
        <translation>%1&#xa0;: l&apos;image bitmap n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>%1: the bitmap could not be saved (%2).</source>
        <translation>%1&#xa0;: l&apos;image bitmap n&apos;a pas pu être enregistrée (%2).</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <source>Not compressed</source>
        <translation>Non compressé</translation>
    </message>
    <message>
        <source>Flipped</source>
        <translation>Retourné</translation>
    </message>
    <message>
        <source>Not flipped</source>
        <translation>Non retourné</translation>
    </message>
    <message>
        <source>Indexed</source>
        <translation>Indexé</translation>
    </message>
    <message>
        <source>Not Indexed</source>
        <translation>Non indexé</translation>
    </message>
    <message>
        <source>too large for a BMP file</source>
        <translation>trop grande pour un fichier BMP</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>Malformed colour profile</source>
        <translation>Profil colorimétrique mal formé</translation>
    </message>
    <message>
        <source>Linked colour profile ignored</source>
        <translation>Profil colorimétrique lié ignoré</translation>
    </message>
    <message>
        <source>its colours do not fit the format</source>
        <translation>ses couleurs ne tiennent pas dans le format</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incomplet</translation>
    </message>
</context>
<context>
    <name>ImageView</name>
    <message>
        <source>To open a bitmap use either [Ctrl+O] or [File-&gt;Open]</source>
        <translation>Pour ouvrir un bitmap&#xa0;: [Ctrl+O] ou [Fichier-&gt;Ouvrir]</translation>
    </message>
</context>
<context>
    <name>InspectorDock</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Entry %1, %2, is on the clipboard.</source>
        <translation>L&apos;entrée %1, %2, est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Colours in use</source>
        <translation>Couleurs utilisées</translation>
    </message>
    <message>
        <source>not counted: too little memory</source>
        <translation>non comptées : mémoire insuffisante</translation>
    </message>
    <message>
        <source>No picture is open.</source>
        <translation>Aucune image n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>The picture was pasted: no file holds it.</source>
        <translation>L&apos;image a été collée : aucun fichier ne la contient.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 octets)</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>This file has no palette.</source>
        <translation>Ce fichier n&apos;a pas de palette.</translation>
    </message>
    <message>
        <source>%1 entries; a click puts one&apos;s value on the clipboard.</source>
        <translation>%1 entrées ; un clic copie la valeur de l&apos;une d&apos;elles dans le presse-papiers.</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>counting...</source>
        <translation>comptage…</translation>
    </message>
    <message>
        <source>Edits</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Its headers are not read: %1</source>
        <translation>Ses en-têtes ne sont pas lus : %1</translation>
    </message>
</context>
<context>
    <name>KeyLockPanes</name>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DÉFIL</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Afficher/masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>with transparency</source>
        <translation>avec transparence</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is no longer there; it is taken off the recent files.</source>
        <translation>%1 n&apos;existe plus&#xa0;; il est retiré des fichiers récents.</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>Mettre %1 à la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash; it stays where it is.</source>
        <translation>%1 n&apos;a pas pu être mis à la corbeille&#xa0;; il reste où il est.</translation>
    </message>
    <message>
        <source>%1 has gone from its folder; nothing was moved to the trash.</source>
        <translation>%1 n&apos;est plus dans son dossier&#xa0;; rien n&apos;a été mis à la corbeille.</translation>
    </message>
    <message>
        <source>%1 could not be printed.</source>
        <translation>%1 n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Collé</translation>
    </message>
    <message>
        <source>%1 has gone from its folder; the picture is still shown.</source>
        <translation>%1 a disparu de son dossier&#xa0;; l&apos;image reste affichée.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program; the edited picture is still shown.</source>
        <translation>%1 a été modifié sur le disque par un autre programme&#xa0;; l&apos;image modifiée reste affichée.</translation>
    </message>
    <message>
        <source>%1 was changed on disk and cannot be read now; the picture is still shown.</source>
        <translation>%1 a été modifié sur le disque et ne peut pas être lu pour l&apos;instant&#xa0;; l&apos;image reste affichée.</translation>
    </message>
    <message numerus="yes">
        <source>rows missing: showing %1 of %n rows</source>
        <translation>
            <numerusform>lignes manquantes&#xa0;: affichage de %1 sur %n ligne</numerusform>
            <numerusform>lignes manquantes&#xa0;: affichage de %1 sur %n lignes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PixelPane</name>
    <message>
        <source>x %1, y %2: %3</source>
        <translation>x %1, y %2 : %3</translation>
    </message>
    <message>
        <source>%1, index %2</source>
        <translation>%1, index %2</translation>
    </message>
    <message>
        <source>%1, alpha %2</source>
        <translation>%1, alpha %2</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SaveCommand</name>
    <message>
        <source>Bitmap Files</source>
        <translation>Fichiers bitmap</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>%1: %2 cannot be written; Tavrio writes BMP, and PNG for a name ending in .png</source>
        <translation>%1&#xa0;: impossible d&apos;écrire du %2&#xa0;; Tavrio écrit du BMP, et du PNG pour un nom se terminant par .png</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it anyway?</source>
        <translation>%1 a été modifié par un autre programme depuis son ouverture. Le remplacer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>The picture has %1 colours; %2 holds %3. Reduce them?</source>
        <translation>L&apos;image a %1 couleurs&#xa0;; %2 en contient %3. Les réduire&#xa0;?</translation>
    </message>
    <message>
        <source>Reduce</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>The picture has transparency; %1 has none, so it will be dropped.</source>
        <translation>L&apos;image a de la transparence&#xa0;; %1 n&apos;en a pas, elle sera donc perdue.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>a 32-bit BMP</source>
        <translation>un BMP 32 bits</translation>
    </message>
    <message>
        <source>24-bit</source>
        <translation>24 bits</translation>
    </message>
    <message>
        <source>a 24-bit BMP</source>
        <translation>un BMP 24 bits</translation>
    </message>
    <message>
        <source>16-bit</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>a 16-bit BMP</source>
        <translation>un BMP 16 bits</translation>
    </message>
    <message>
        <source>16-bit 5-6-5</source>
        <translation>16 bits 5-6-5</translation>
    </message>
    <message>
        <source>a 16-bit 5-6-5 BMP</source>
        <translation>un BMP 16 bits 5-6-5</translation>
    </message>
    <message>
        <source>8-bit</source>
        <translation>8 bits</translation>
    </message>
    <message>
        <source>an 8-bit BMP</source>
        <translation>un BMP 8 bits</translation>
    </message>
    <message>
        <source>256 colours</source>
        <translation>256 couleurs</translation>
    </message>
    <message>
        <source>8-bit run-length</source>
        <translation>8 bits compressé RLE</translation>
    </message>
    <message>
        <source>an 8-bit run-length BMP</source>
        <translation>un BMP 8 bits compressé RLE</translation>
    </message>
    <message>
        <source>4-bit</source>
        <translation>4 bits</translation>
    </message>
    <message>
        <source>a 4-bit BMP</source>
        <translation>un BMP 4 bits</translation>
    </message>
    <message>
        <source>16 colours</source>
        <translation>16 couleurs</translation>
    </message>
    <message>
        <source>4-bit run-length</source>
        <translation>4 bits compressé RLE</translation>
    </message>
    <message>
        <source>a 4-bit run-length BMP</source>
        <translation>un BMP 4 bits compressé RLE</translation>
    </message>
    <message>
        <source>1-bit</source>
        <translation>1 bit</translation>
    </message>
    <message>
        <source>a 1-bit BMP</source>
        <translation>un BMP 1 bit</translation>
    </message>
    <message>
        <source>2 colours</source>
        <translation>2 couleurs</translation>
    </message>
    <message>
        <source>BMP image, %1</source>
        <translation>Image BMP, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>BMP image, as the file was (%1)</source>
        <translation>Image BMP, comme le fichier d&apos;origine (%1)</translation>
    </message>
    <message>
        <source>BMP image, as the file was (nearest: %1)</source>
        <translation>Image BMP, comme le fichier d&apos;origine (au plus près&#xa0;: %1)</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>SplitCommand</name>
    <message>
        <source>The picture is %1 x %2 pixels: only a picture at least 2 pixels wide and high can be split.</source>
        <translation>L&apos;image fait %1 × %2 pixels&#xa0;: seule une image d&apos;au moins 2 pixels de large et de haut peut être découpée.</translation>
    </message>
    <message>
        <source>Writing the tiles</source>
        <translation>Écriture des tuiles</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 en échec</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n tiles written</source>
        <translation>
            <numerusform>%1 sur %n tuile écrite</numerusform>
            <numerusform>%1 sur %n tuiles écrites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n tiles could not be written to %2.</source>
        <translation>
            <numerusform>%1 sur %n tuile n&apos;a pas pu être écrite dans %2.</numerusform>
            <numerusform>%1 sur %n tuiles n&apos;ont pas pu être écrites dans %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SplitDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Split picture into several ones</source>
        <translation>Découper l&apos;image en plusieurs</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>Side N:</source>
        <translation>Côté N&#xa0;:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Où&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Tavrio</name>
    <message>
        <source>Tavrio</source>
        <translation>Tavrio</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
</context>
<context>
    <name>ThumbnailStrip</name>
    <message>
        <source>Thumbnails</source>
        <translation>Vignettes</translation>
    </message>
</context>
<context>
    <name>ZoomBox</name>
    <message>
        <source>Zoom: type a percentage, 1 for 100 % or F to fit the window</source>
        <translation>Zoom : saisissez un pourcentage, 1 pour 100 % ou F pour ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
</context>
</TS>
