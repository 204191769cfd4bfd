<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>BackupFileChooser</name>
    <message>
        <source>Channel Backup File</source>
        <translation>Fichier de sauvegarde des chaînes</translation>
    </message>
    <message>
        <source>Channel Backup File(*.ech)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.ech)&quot; as it is.</extracomment>
        <translation>Fichier de sauvegarde des chaînes (*.ech)</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <translation>Liste des transpondeurs</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Liste des chaînes</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>A-Z</source>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>SD/HD</source>
        <translation>SD/HD</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
</context>
<context>
    <name>ChannelAddition</name>
    <message>
        <source>no transponder in that list</source>
        <translation>aucun transpondeur dans cette liste</translation>
    </message>
</context>
<context>
    <name>ChannelIcons</name>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>cryptée</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>verrouillée</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouvelle</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Cryptée</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillée</translation>
    </message>
</context>
<context>
    <name>ChannelListPages</name>
    <message>
        <source>No.</source>
        <extracomment>Column heading: the channel&apos;s number.</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column heading: TV or radio, SD or HD.</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Column heading (noun): the channel&apos;s parental lock.</extracomment>
        <translation>Verrouillage</translation>
    </message>
</context>
<context>
    <name>Choice</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Whether the channel needs the PIN: not locked, locked.</extracomment>
        <translation>Déverrouillée</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouillée</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universel</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>DiSEqC A</source>
        <translation>DiSEqC A</translation>
    </message>
    <message>
        <source>DiSEqC B</source>
        <translation>DiSEqC B</translation>
    </message>
    <message>
        <source>DiSEqC C</source>
        <translation>DiSEqC C</translation>
    </message>
    <message>
        <source>DiSEqC D</source>
        <translation>DiSEqC D</translation>
    </message>
    <message>
        <source>Mini A</source>
        <translation>Mini A</translation>
    </message>
    <message>
        <source>Mini B</source>
        <translation>Mini B</translation>
    </message>
    <message>
        <source>Vertical(14v)</source>
        <translation>Verticale (14V)</translation>
    </message>
    <message>
        <source>Horizontal(18V)</source>
        <translation>Horizontale (18V)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>DiffReport</name>
    <message numerus="yes">
        <source>channels added: %n</source>
        <extracomment>A count of the compare of two databases; the same plural rules for all ten.</extracomment>
        <translation>
            <numerusform>Chaînes ajoutées : %n</numerusform>
            <numerusform>Chaînes ajoutées : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels removed: %n</source>
        <translation>
            <numerusform>Chaînes supprimées : %n</numerusform>
            <numerusform>Chaînes supprimées : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels moved: %n</source>
        <translation>
            <numerusform>Chaînes déplacées : %n</numerusform>
            <numerusform>Chaînes déplacées : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels renamed: %n</source>
        <translation>
            <numerusform>Chaînes renommées : %n</numerusform>
            <numerusform>Chaînes renommées : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels changed: %n</source>
        <extracomment>Channels with another PID, service id, CA mask, type, lock or transponder.</extracomment>
        <translation>
            <numerusform>Chaînes modifiées : %n</numerusform>
            <numerusform>Chaînes modifiées : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders added: %n</source>
        <translation>
            <numerusform>Transpondeurs ajoutés : %n</numerusform>
            <numerusform>Transpondeurs ajoutés : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders removed: %n</source>
        <translation>
            <numerusform>Transpondeurs supprimés : %n</numerusform>
            <numerusform>Transpondeurs supprimés : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders changed: %n</source>
        <translation>
            <numerusform>Transpondeurs modifiés : %n</numerusform>
            <numerusform>Transpondeurs modifiés : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>satellites changed: %n</source>
        <translation>
            <numerusform>Satellites modifiés : %n</numerusform>
            <numerusform>Satellites modifiés : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>user lists changed: %n</source>
        <extracomment>User lists are the favourites lists 1 to 10.</extracomment>
        <translation>
            <numerusform>Listes de favoris modifiées : %n</numerusform>
            <numerusform>Listes de favoris modifiées : %n</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 (%2 %3 sid %4)</source>
        <extracomment>A change line of the compare: + added, - removed, &gt; moved, ~ changed, = user list. Keep the sign first. %1 channel name, %2 orbital position (&quot;19.2E&quot;), %3 frequency/polarisation (&quot;10729/V&quot;), %4 service id.</extracomment>
        <translation>+ %1 (%2 %3, service ID %4)</translation>
    </message>
    <message>
        <source>- %1 (%2 %3 sid %4)</source>
        <extracomment>%1 channel name, %2 orbital position, %3 frequency/polarisation, %4 service id.</extracomment>
        <translation>- %1 (%2 %3, service ID %4)</translation>
    </message>
    <message>
        <source>&gt; %1: TV %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its TV channel number before, %3 after.</extracomment>
        <translation>&gt; %1 : numéro TV %2 -&gt; %3</translation>
    </message>
    <message>
        <source>&gt; %1: radio %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its radio channel number before, %3 after.</extracomment>
        <translation>&gt; %1 : numéro radio %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %2: name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>%1 the channel&apos;s name before, %2 its name now (which also leads the line).</extracomment>
        <translation>~ %2 : nom « %1 » -&gt; « %2 »</translation>
    </message>
    <message>
        <source>~ %1: service_id %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 the value before, %3 after (the same for the PIDs below).</extracomment>
        <translation>~ %1 : service ID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: pmt_pid %2 -&gt; %3</source>
        <translation>~ %1 : PID PMT %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: video_pid %2 -&gt; %3</source>
        <translation>~ %1 : PID vidéo %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: audio_pid %2 -&gt; %3</source>
        <translation>~ %1 : PID audio %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: pcr_pid %2 -&gt; %3</source>
        <translation>~ %1 : PID PCR %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: cas_mask %2 -&gt; %3</source>
        <extracomment>The CA mask: which conditional access systems the channel uses.</extracomment>
        <translation>~ %1 : masque CA %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: service_type %2 -&gt; %3</source>
        <extracomment>The service type as its number: 0 SDTV, 1 radio, 2 HDTV.</extracomment>
        <translation>~ %1 : type de service %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: lock %2 -&gt; %3</source>
        <extracomment>The parental lock as its number: 0 unlocked, 1 locked.</extracomment>
        <translation>~ %1 : verrouillage %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: transponder %2 %3 -&gt; %4 %5</source>
        <extracomment>%1 channel name; %2 %3 the orbital position and frequency/polarisation of its transponder before, %4 %5 after (&quot;19.2E 10729/V -&gt; 13.0E 11034/V&quot;).</extracomment>
        <translation>~ %1 : transpondeur %2 %3 -&gt; %4 %5</translation>
    </message>
    <message>
        <source>= list %1: %2</source>
        <extracomment>%1 the user (favourites) list&apos;s number, %2 what changed in it.</extracomment>
        <translation>= liste de favoris %1 : %2</translation>
    </message>
    <message>
        <source>+ transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation (&quot;10729/22000/V&quot;).</extracomment>
        <translation>+ transpondeur %1 %2</translation>
    </message>
    <message>
        <source>- transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation.</extracomment>
        <translation>- transpondeur %1 %2</translation>
    </message>
    <message>
        <source>~ %1 %2: frequency %3 -&gt; %4</source>
        <extracomment>%1 %2 the transponder as orbital position and frequency/polarisation (&quot;19.2E 11051/V&quot;); %3 the value before, %4 after (the same for the three below).</extracomment>
        <translation>~ %1 %2 : fréquence %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: symbol_rate %3 -&gt; %4</source>
        <translation>~ %1 %2 : débit symbole %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: fec %3 -&gt; %4</source>
        <translation>~ %1 %2 : FEC %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: pilot %3 -&gt; %4</source>
        <translation>~ %1 %2 : pilote %3 -&gt; %4</translation>
    </message>
    <message>
        <source>+ satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>+ satellite %1 (%2)</translation>
    </message>
    <message>
        <source>- satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>- satellite %1 (%2)</translation>
    </message>
    <message>
        <source>~ satellite %1 (%2): %3</source>
        <extracomment>%1 satellite name, %2 its orbital position, %3 what changed in it.</extracomment>
        <translation>~ satellite %1 (%2) : %3</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>What changed in a user list or satellite: its name, %1 before, %2 after.</extracomment>
        <translation>nom « %1 » -&gt; « %2 »</translation>
    </message>
    <message>
        <source>TV part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s TV channels: %1 entries before, %2 after.</extracomment>
        <translation>entrées de la partie TV : %1 -&gt; %2</translation>
    </message>
    <message>
        <source>radio part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s radio channels: %1 entries before, %2 after.</extracomment>
        <translation>entrées de la partie radio : %1 -&gt; %2</translation>
    </message>
    <message>
        <source>LNB %1 %2 -&gt; %3 %4</source>
        <extracomment>A satellite&apos;s LNB: %1 type and %2 power before, %3 %4 after.</extracomment>
        <translation>LNB %1 %2 -&gt; %3 %4</translation>
    </message>
    <message>
        <source>22kHz %1 -&gt; %2</source>
        <extracomment>A satellite&apos;s 22 kHz tone: %1 before, %2 after.</extracomment>
        <translation>22 kHz %1 -&gt; %2</translation>
    </message>
    <message>
        <source>DiSEqC %1 %2 -&gt; %3 %4</source>
        <extracomment>A satellite&apos;s DiSEqC: %1 port and %2 DiSEqC 1.1 input before, %3 %4 after.</extracomment>
        <translation>DiSEqC %1 %2 -&gt; %3 %4</translation>
    </message>
    <message>
        <source>motor %1 -&gt; %2</source>
        <extracomment>A satellite&apos;s motor position number: %1 before, %2 after.</extracomment>
        <translation>position moteur %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list: &quot;channels added: 3, channels moved: 5&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No changes.</source>
        <translation>Aucune modification.</translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>none</source>
        <extracomment>In the User lists column: the copy is in no user list.</extracomment>
        <translation>aucune</translation>
    </message>
</context>
<context>
    <name>FieldDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel would.</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FileBrowser</name>
    <message>
        <source>Disk %1</source>
        <extracomment>%1 is the disk&apos;s number, for a partition with &quot;-&quot; and the partition&apos;s number (&quot;1-2&quot;).</extracomment>
        <translation>Disque %1</translation>
    </message>
    <message>
        <source>%1 Folder, %2 Files, %3</source>
        <extracomment>The line under a pane: %1 folders, %2 files, %3 the files&apos; total size.</extracomment>
        <translation>Dossiers : %1, fichiers : %2, %3</translation>
    </message>
    <message>
        <source>Free Space : %1</source>
        <extracomment>%1 is the free space of the pane&apos;s disk (&quot;1.5 GB&quot;).</extracomment>
        <translation>Espace libre : %1</translation>
    </message>
    <message>
        <source>Free Space : unknown</source>
        <translation>Espace libre : inconnu</translation>
    </message>
</context>
<context>
    <name>FindField</name>
    <message>
        <source>Find channel</source>
        <translation>Rechercher une chaîne</translation>
    </message>
    <message>
        <source>Clear find field</source>
        <translation>Effacer le champ de recherche</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Find as you type: %1 channels shown of %2 in the list.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Language of the windows:</source>
        <translation>Langue de l&apos;interface :</translation>
    </message>
</context>
<context>
    <name>MainWindowModel</name>
    <message>
        <source>SAT</source>
        <extracomment>Category: channels by satellite.</extracomment>
        <translation>SAT</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Category: the user lists.</extracomment>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>A-Z</source>
        <extracomment>Category: channels by first letter.</extracomment>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <extracomment>Category: free-to-air channels and those of each conditional access system.</extracomment>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>SD/HD</source>
        <extracomment>Category: standard and high definition channels.</extracomment>
        <translation>SD/HD</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Category: channels new since the receiver&apos;s last saved state.</extracomment>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>others</source>
        <extracomment>A-Z entry: names that start with no letter.</extracomment>
        <translation>Autres</translation>
    </message>
    <message>
        <source>FTA</source>
        <extracomment>Free-to-air, the FTA/CAS category&apos;s first entry.</extracomment>
        <translation>FTA</translation>
    </message>
    <message>
        <source>SD</source>
        <extracomment>Standard and high definition.</extracomment>
        <translation>SD</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Max. %1 %2!</source>
        <translation>Max. %1 %2 !</translation>
    </message>
    <message>
        <source>No channel name!</source>
        <translation>Aucun nom de chaîne !</translation>
    </message>
    <message>
        <source>Max. no. of characters</source>
        <translation>Nombre maximal de caractères</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Ce nom existe déjà !</translation>
    </message>
    <message>
        <source>Service ID range</source>
        <translation>Plage du service ID</translation>
    </message>
    <message>
        <source>PMT PID range</source>
        <translation>Plage du PID PMT</translation>
    </message>
    <message>
        <source>Video PID range</source>
        <translation>Plage du PID vidéo</translation>
    </message>
    <message>
        <source>Audio PID range</source>
        <translation>Plage du PID audio</translation>
    </message>
    <message>
        <source>PCR PID range</source>
        <translation>Plage du PID PCR</translation>
    </message>
    <message>
        <source>Max. no. of transponders reached!</source>
        <translation>Nombre maximal de transpondeurs atteint !</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Add transponder.</source>
        <extracomment>Shown after a transponder was added: a result (&quot;Transponder added.&quot;), not an instruction.</extracomment>
        <translation>Transpondeur ajouté.</translation>
    </message>
    <message>
        <source>Delete transponder and channels?</source>
        <translation>Supprimer le transpondeur et ses chaînes ?</translation>
    </message>
    <message>
        <source>Max. no. of channels in a list reached!</source>
        <translation>Nombre maximal de chaînes dans la liste atteint !</translation>
    </message>
    <message>
        <source>Add channel.</source>
        <extracomment>Shown after a channel was added: a result (&quot;Channel added.&quot;), not an instruction.</extracomment>
        <translation>Chaîne ajoutée.</translation>
    </message>
    <message>
        <source>Delete channel?</source>
        <translation>Supprimer la chaîne ?</translation>
    </message>
    <message>
        <source>No satellite name!</source>
        <translation>Aucun nom de satellite !</translation>
    </message>
    <message>
        <source>Position range</source>
        <translation>Plage de position</translation>
    </message>
    <message>
        <source>No LNB frequency!</source>
        <translation>Aucune fréquence LNB !</translation>
    </message>
    <message>
        <source>LNB range</source>
        <translation>Plage LNB</translation>
    </message>
    <message>
        <source>Invalid position no.</source>
        <translation>Numéro de position invalide.</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Position already exists!</source>
        <translation>Cette position existe déjà !</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>Plage de fréquence</translation>
    </message>
    <message>
        <source>Symbol rate range</source>
        <translation>Plage du débit symbole</translation>
    </message>
    <message>
        <source>Select FEC!</source>
        <translation>Choisissez le FEC !</translation>
    </message>
    <message>
        <source>Select Polarization!</source>
        <translation>Choisissez la polarisation !</translation>
    </message>
    <message>
        <source>Select Pilot!</source>
        <translation>Choisissez le pilote !</translation>
    </message>
    <message>
        <source>Transponder already exists!</source>
        <translation>Ce transpondeur existe déjà !</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>Chaînes TV</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Chaînes radio</translation>
    </message>
    <message>
        <source>Delete channels?</source>
        <translation>Supprimer les chaînes ?</translation>
    </message>
    <message>
        <source>Wrong PIN!</source>
        <translation>Code PIN erroné !</translation>
    </message>
    <message>
        <source>Connection failed!</source>
        <translation>Échec de la connexion !</translation>
    </message>
    <message>
        <source>Server disconnected!</source>
        <translation>Serveur déconnecté !</translation>
    </message>
    <message>
        <source>USB memory connect error!</source>
        <translation>Erreur de connexion de la clé USB !</translation>
    </message>
    <message>
        <source>File write error!</source>
        <translation>Erreur d&apos;écriture du fichier !</translation>
    </message>
    <message>
        <source>USB memory info error!</source>
        <translation>Erreur d&apos;information de la clé USB !</translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation>Erreur de données !</translation>
    </message>
    <message>
        <source>USB memory free space error!</source>
        <translation>Erreur d&apos;espace libre sur la clé USB !</translation>
    </message>
    <message>
        <source>Version not matching!</source>
        <translation>Version incompatible !</translation>
    </message>
    <message>
        <source>Channel data do not exist!</source>
        <translation>Aucune donnée de chaîne !</translation>
    </message>
    <message>
        <source>File read error!</source>
        <translation>Erreur de lecture du fichier !</translation>
    </message>
    <message>
        <source>Update STB first!</source>
        <translation>Mettez d&apos;abord à jour le STB !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Install VLC!</source>
        <translation>Installez VLC !</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>Quitter le programme ?</translation>
    </message>
    <message>
        <source>Update STB?</source>
        <translation>Mettre à jour le STB ?</translation>
    </message>
    <message>
        <source>Update error!</source>
        <translation>Erreur de mise à jour !</translation>
    </message>
    <message>
        <source>Update STB</source>
        <extracomment>Shown after a successful update: a result (&quot;STB updated&quot;), not the menu command.</extracomment>
        <translation>STB mis à jour</translation>
    </message>
    <message>
        <source>File open error!</source>
        <translation>Erreur d&apos;ouverture du fichier !</translation>
    </message>
    <message>
        <source>Data exported!</source>
        <translation>Données exportées !</translation>
    </message>
    <message>
        <source>Channel number range</source>
        <translation>Plage des numéros de chaîne</translation>
    </message>
    <message>
        <source>Insert new name.</source>
        <translation>Saisissez un nouveau nom.</translation>
    </message>
    <message>
        <source>No usb memory connected!</source>
        <translation>Aucune clé USB connectée !</translation>
    </message>
    <message>
        <source>Select file!</source>
        <translation>Choisissez un fichier !</translation>
    </message>
    <message>
        <source>Disk full!</source>
        <translation>Disque plein !</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Annuler ?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Écraser le fichier ?</translation>
    </message>
    <message>
        <source>File not exist!</source>
        <translation>Le fichier n&apos;existe pas !</translation>
    </message>
    <message>
        <source>File overwrite error!</source>
        <translation>Erreur d&apos;écrasement du fichier !</translation>
    </message>
    <message>
        <source>Send error!</source>
        <translation>Erreur d&apos;envoi !</translation>
    </message>
    <message>
        <source>Recv error!</source>
        <translation>Erreur de réception !</translation>
    </message>
    <message>
        <source>Delete directory and files?</source>
        <translation>Supprimer le dossier et ses fichiers ?</translation>
    </message>
    <message>
        <source>Directory delete failed!</source>
        <translation>Échec de la suppression du dossier !</translation>
    </message>
    <message>
        <source>File delete failed!</source>
        <translation>Échec de la suppression du fichier !</translation>
    </message>
    <message>
        <source>Character not supported!</source>
        <translation>Caractère non pris en charge !</translation>
    </message>
    <message>
        <source>XML error!</source>
        <translation>Erreur XML !</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>Aucun doublon trouvé.</translation>
    </message>
    <message>
        <source>Name not supported!</source>
        <translation>Nom non pris en charge !</translation>
    </message>
    <message>
        <source>Names left out!</source>
        <translation>Noms omis !</translation>
    </message>
    <message>
        <source>Free space unknown!</source>
        <translation>Espace libre inconnu !</translation>
    </message>
    <message>
        <source>Files not copied!</source>
        <translation>Fichiers non copiés !</translation>
    </message>
    <message>
        <source>Player not started!</source>
        <translation>Le lecteur n&apos;a pas démarré !</translation>
    </message>
    <message>
        <source>History not saved!</source>
        <translation>Historique non enregistré !</translation>
    </message>
    <message>
        <source>Receiver differs!</source>
        <extracomment>After an update the receiver was read back: the data it holds differ from what was sent.</extracomment>
        <translation>Les données du récepteur diffèrent !</translation>
    </message>
    <message>
        <source>%1 needed, %2 free</source>
        <extracomment>%1 is the size of the files to copy, %2 the free space on the other side (&quot;1.5 GB&quot;).</extracomment>
        <translation>Nécessaire : %1, libre : %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of files: %1 more were not listed.</extracomment>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>Characters that cannot be sent: %1</source>
        <extracomment>%1 lists the characters of a file name, control characters as &quot;0x0A&quot;.</extracomment>
        <translation>Caractères impossibles à envoyer : %1</translation>
    </message>
    <message>
        <source>%1 MB/s · %2 left</source>
        <extracomment>A copy&apos;s speed: %1 megabytes per second, %2 the time still needed (&quot;3:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 Mo/s · reste %2</translation>
    </message>
    <message>
        <source>The receiver shows a line feed, tab or other control character of this name as &quot;?&quot;, so the file cannot be asked for by its name.</source>
        <translation>Le récepteur affiche les sauts de ligne, tabulations et autres caractères de contrôle de ce nom sous la forme « ? » : le fichier ne peut donc pas être demandé par son nom.</translation>
    </message>
    <message>
        <source>Copy anyway?</source>
        <translation>Copier quand même ?</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A message line &quot;label : value&quot;, with the colon as the language writes it after a label (&quot;%1: %2&quot; where no space goes before a colon).</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Max. no. of satellites reached!</source>
        <translation>Nombre maximal de satellites atteint !</translation>
    </message>
    <message>
        <source>Delete this history entry?</source>
        <translation>Supprimer cette entrée de l&apos;historique ?</translation>
    </message>
    <message>
        <source>%1, downloaded from %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, téléchargé depuis %2</translation>
    </message>
    <message>
        <source>%1, sent to %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1, envoyé à %2</translation>
    </message>
    <message>
        <source>%1, unsent changes of %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address or &quot;imported&quot;.</extracomment>
        <translation>%1, modifications non envoyées de %2</translation>
    </message>
    <message>
        <source>It is the newest state downloaded from this receiver.</source>
        <translation>C&apos;est le dernier état téléchargé depuis ce récepteur.</translation>
    </message>
    <message>
        <source>It is the newest state sent to this receiver.</source>
        <translation>C&apos;est le dernier état envoyé à ce récepteur.</translation>
    </message>
    <message>
        <source>Among them is the newest state downloaded from or sent to a receiver.</source>
        <translation>Parmi elles se trouve le dernier état téléchargé depuis un récepteur ou envoyé à celui-ci.</translation>
    </message>
    <message>
        <source>History entry changed!</source>
        <translation>Entrée de l&apos;historique modifiée !</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied:</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas été copié :</numerusform>
            <numerusform>%n fichiers n&apos;ont pas été copiés :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) of the listing cannot be files and were left out:</source>
        <translation>
            <numerusform>%n nom du listage ne peut pas être un fichier et a été omis :</numerusform>
            <numerusform>%n noms du listage ne peuvent pas être des fichiers et ont été omis :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n byte(s) differ</source>
        <extracomment>After a checked update, per file of the receiver&apos;s database: %1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 : %n octet diffère</numerusform>
            <numerusform>%1 : %n octets diffèrent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n history entries?</source>
        <extracomment>Asked before deleting several history entries (2 or more).</extracomment>
        <translation>
            <numerusform>Supprimer %n entrée de l&apos;historique ?</numerusform>
            <numerusform>Supprimer %n entrées de l&apos;historique ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>ReceiverHistory</name>
    <message>
        <source>downloaded</source>
        <translation>téléchargé</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>envoyé</translation>
    </message>
    <message>
        <source>unsent</source>
        <translation>non envoyé</translation>
    </message>
    <message>
        <source>unsent changes</source>
        <translation>modifications non envoyées</translation>
    </message>
    <message>
        <source>satellites added or removed</source>
        <translation>satellites ajoutés ou supprimés</translation>
    </message>
    <message>
        <source>no changes</source>
        <translation>aucune modification</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>endommagé</translation>
    </message>
    <message>
        <source>not the size of a backup file</source>
        <translation>n&apos;a pas la taille d&apos;un fichier de sauvegarde</translation>
    </message>
    <message>
        <source>not a backup file</source>
        <translation>pas un fichier de sauvegarde</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>differs in bytes only</source>
        <translation>ne diffère que par des octets</translation>
    </message>
</context>
<context>
    <name>ReportWidgets</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SatEditorIcons</name>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>radio</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>cryptée</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>verrouillée</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 To</translation>
    </message>
    <message numerus="yes">
        <source>%n Byte</source>
        <extracomment>A size in bytes, in the plural form the count needs.</extracomment>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>%1: not supported by this receiver</source>
        <extracomment>%1 is a modulation or a delivery system with its code rate, such as &quot;DVB-S2 8PSK 9/10&quot;.</extracomment>
        <translation>%1 : non pris en charge par ce récepteur</translation>
    </message>
    <message>
        <source>no frequency</source>
        <translation>aucune fréquence</translation>
    </message>
    <message>
        <source>no symbol rate</source>
        <translation>aucun débit symbole</translation>
    </message>
    <message>
        <source>no polarization</source>
        <translation>aucune polarisation</translation>
    </message>
    <message>
        <source>a value that is not a number</source>
        <translation>une valeur n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>polarization %1: not a known polarization</source>
        <translation>polarisation %1 : polarisation inconnue</translation>
    </message>
    <message>
        <source>system %1: not supported by this receiver</source>
        <translation>système %1 : non pris en charge par ce récepteur</translation>
    </message>
    <message>
        <source>modulation %1: not a known modulation</source>
        <translation>modulation %1 : modulation inconnue</translation>
    </message>
    <message>
        <source>DVB-S2 with FEC auto: not supported by this receiver</source>
        <translation>DVB-S2 avec FEC auto : non pris en charge par ce récepteur</translation>
    </message>
    <message>
        <source>fec_inner %1: not a known FEC</source>
        <translation>fec_inner %1 : FEC inconnu</translation>
    </message>
    <message>
        <source>frequency %1 MHz: below 1000</source>
        <translation>fréquence %1 MHz : inférieure à 1000</translation>
    </message>
    <message>
        <source>frequency %1 MHz: above 65535</source>
        <translation>fréquence %1 MHz : supérieure à 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: below 1000</source>
        <translation>débit symbole %1 kS/s : inférieur à 1000</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: above 65535</source>
        <translation>débit symbole %1 kS/s : supérieur à 65535</translation>
    </message>
    <message>
        <source>not receivable with this LNB</source>
        <translation>impossible à recevoir avec ce LNB</translation>
    </message>
    <message>
        <source>repeats an earlier transponder of the file</source>
        <translation>répète un transpondeur précédent du fichier</translation>
    </message>
    <message>
        <source>no room</source>
        <translation>pas de place</translation>
    </message>
    <message>
        <source>left out: changes only</source>
        <translation>omis : modifications uniquement</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Receiver verified</source>
        <translation>Récepteur vérifié</translation>
    </message>
    <message>
        <source>Could not verify</source>
        <translation>Vérification impossible</translation>
    </message>
</context>
<context>
    <name>tt::AddChannelsDialog</name>
    <message>
        <source>Channels of %1 that the list shown lacks:</source>
        <extracomment>%1 names the backup file or the history entry.</extracomment>
        <translation>Chaînes de %1 absentes de la liste affichée :</translation>
    </message>
    <message>
        <source>Missing:</source>
        <extracomment>Counts above the list: channels missing, ticked, and how many of the ticked fit.</extracomment>
        <translation>Manquantes :</translation>
    </message>
    <message>
        <source>Ticked:</source>
        <translation>Cochées :</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Tiennent :</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>Rec&amp;hercher :</translation>
    </message>
    <message>
        <source>Name, satellite or transponder</source>
        <translation>Nom, satellite ou transpondeur</translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation>Tout co&amp;cher</translation>
    </message>
    <message>
        <source>Tick &amp;none</source>
        <translation>Ne rien coc&amp;her</translation>
    </message>
    <message>
        <source>Missing channels</source>
        <translation>Chaînes manquantes</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Listes de favoris</translation>
    </message>
    <message>
        <source>Cannot be added</source>
        <translation>Ajout impossible</translation>
    </message>
    <message>
        <source>Also put them in their &amp;user lists</source>
        <translation>Les mettre aussi dans leurs listes de &amp;favoris</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
</context>
<context>
    <name>tt::ApplyOrderDialog</name>
    <message>
        <source>matched by service:</source>
        <translation>associées par service ID :</translation>
    </message>
    <message>
        <source>matched by name:</source>
        <translation>associées par nom :</translation>
    </message>
    <message>
        <source>not in the reference:</source>
        <translation>absentes de la référence :</translation>
    </message>
    <message>
        <source>reference channels not found:</source>
        <translation>chaînes de référence introuvables :</translation>
    </message>
    <message>
        <source>The channel list matched against %1:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Liste des chaînes comparée à %1 :</translation>
    </message>
    <message>
        <source>&amp;Not in the reference (they go to the end):</source>
        <translation>&amp;Absentes de la référence (placées à la fin) :</translation>
    </message>
    <message>
        <source>Reference channels not &amp;found:</source>
        <translation>Chaînes de référence &amp;introuvables :</translation>
    </message>
    <message>
        <source>Also take the user lists and their names</source>
        <translation>Reprendre aussi les listes de favoris et leurs noms</translation>
    </message>
</context>
<context>
    <name>tt::BusyWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tt::ChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
</context>
<context>
    <name>tt::ChangesQuestion</name>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>Masquer les modifications</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Afficher les modifications</translation>
    </message>
</context>
<context>
    <name>tt::ChannelDialog</name>
    <message>
        <source>Add Channel</source>
        <translation>Ajouter une chaîne</translation>
    </message>
    <message>
        <source>Edit Channel Info</source>
        <translation>Modifier la chaîne</translation>
    </message>
    <message>
        <source>Channel name :</source>
        <translation>Nom de la chaîne :</translation>
    </message>
    <message>
        <source>Channel type :</source>
        <translation>Type de chaîne :</translation>
    </message>
    <message>
        <source>Service ID :</source>
        <translation>Service ID :</translation>
    </message>
    <message>
        <source>PMT PID :</source>
        <extracomment>PID: the packet identifier of the program map table.</extracomment>
        <translation>PID PMT :</translation>
    </message>
    <message>
        <source>Video PID :</source>
        <translation>PID vidéo :</translation>
    </message>
    <message>
        <source>Audio PID :</source>
        <translation>PID audio :</translation>
    </message>
    <message>
        <source>PCR PID :</source>
        <extracomment>PID: the packet identifier of the programme clock reference.</extracomment>
        <translation>PID PCR :</translation>
    </message>
    <message>
        <source>Lock :</source>
        <extracomment>A noun: whether the channel is locked behind the PIN.</extracomment>
        <translation>Verrouillage :</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tt::ChannelNumberDialog</name>
    <message>
        <source>channel number display</source>
        <translation>Affichage des numéros de chaîne</translation>
    </message>
    <message>
        <source>channel number display : </source>
        <translation>Affichage des numéros de chaîne : </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>tt::ConnectDialog</name>
    <message>
        <source>Connect</source>
        <comment>title</comment>
        <extracomment>Window title of the dialog that asks for the receiver&apos;s address.</extracomment>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>button</comment>
        <extracomment>Button: connect to the receiver.</extracomment>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tt::DeleteDirectoryWindow</name>
    <message>
        <source>Delete directory...</source>
        <translation>Supprimer le dossier...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Suppression...</translation>
    </message>
</context>
<context>
    <name>tt::DiskSelectDialog</name>
    <message>
        <source>Disk</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; names.</extracomment>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; sizes.</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>Choisir le disque</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Disques</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>Button: mounts the selected disk.</extracomment>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: closes the window without choosing a disk.</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tt::DuplicatesDialog</name>
    <message>
        <source>Duplicate channels</source>
        <translation>Chaînes en double</translation>
    </message>
    <message>
        <source>Channel (satellite, transponder, service id)</source>
        <translation>Chaîne (satellite, transpondeur, service ID)</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>column</comment>
        <extracomment>The channel&apos;s number in the list.</extracomment>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>Listes de favoris</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Supprimer les doublons</translation>
    </message>
    <message>
        <source>%1; %2, the copy ticked in each group kept:</source>
        <extracomment>The heading of the duplicates: %1 how many channels have copies (&quot;3 channels with duplicates&quot;), %2 how many copies would go (&quot;4 copies would be deleted&quot;).</extracomment>
        <translation>%1 ; %2, la copie cochée de chaque groupe étant conservée :</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) with duplicates</source>
        <translation>
            <numerusform>%n chaîne avec doublons</numerusform>
            <numerusform>%n chaînes avec doublons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copy(ies) would be deleted</source>
        <translation>
            <numerusform>%n copie serait supprimée</numerusform>
            <numerusform>%n copies seraient supprimées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::FileBrowserWindow</name>
    <message>
        <source>folder</source>
        <extracomment>What a screen reader says of the folder image in a row of the file browser.</extracomment>
        <translation>dossier</translation>
    </message>
    <message>
        <source>File</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; names.</extracomment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; sizes.</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a disk&apos;s label (&quot;Disk 1-2&quot;), %2 its size (&quot;64 MB&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Explorateur de fichiers</translation>
    </message>
    <message>
        <source>PC</source>
        <extracomment>The button that chooses the folder on the PC shown in the left pane.</extracomment>
        <translation>PC</translation>
    </message>
    <message>
        <source>Choose the PC folder</source>
        <translation>Choisir le dossier sur le PC</translation>
    </message>
    <message>
        <source>Choose PC folder</source>
        <translation>Choisir le dossier PC</translation>
    </message>
    <message>
        <source>PC folder</source>
        <translation>Dossier PC</translation>
    </message>
    <message>
        <source>STB folder</source>
        <extracomment>STB: the satellite receiver.</extracomment>
        <translation>Dossier STB</translation>
    </message>
    <message>
        <source>Receiver disk</source>
        <translation>Disque du récepteur</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <extracomment>Arrow button: copies from the STB&apos;s pane to the PC&apos;s pane (left of it in English). Keep the arrows as they are: right to left shows them mirrored, pointing at the mirrored pane.</extracomment>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <extracomment>Arrow button: copies from the PC&apos;s pane to the STB&apos;s pane (right of it in English). Keep the arrows as they are: right to left shows them mirrored, pointing at the mirrored pane.</extracomment>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Copy the selected rows from the STB to the PC</source>
        <translation>Copier les lignes sélectionnées du STB vers le PC</translation>
    </message>
    <message>
        <source>Copy the selected rows from the PC to the STB</source>
        <translation>Copier les lignes sélectionnées du PC vers le STB</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>Copier vers le PC</translation>
    </message>
    <message>
        <source>Copy to STB</source>
        <translation>Copier vers le STB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>List both folders again (F5)</source>
        <translation>Relire les deux dossiers (F5)</translation>
    </message>
    <message>
        <source>Playing %1…</source>
        <extracomment>%1 is the name of the file being played.</extracomment>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Playing… (the receiver is busy)</source>
        <translation>Lecture… (le récepteur est occupé)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nom du dossier :</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>name of a new folder</comment>
        <extracomment>The name a new folder is offered with.</extracomment>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>pane summary</comment>
        <extracomment>The line under a pane: %1 the folders, %2 the files, %3 their total size.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n Folder</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>%n dossier</numerusform>
            <numerusform>%n dossiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Files</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>What a screen reader says of a file&apos;s row in its first column.</extracomment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>column</comment>
        <extracomment>Column title of the images that tell folders from files (narrow: keep it short).</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; dates of last change.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Copy to &amp;STB</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>Copier vers le &amp;STB</translation>
    </message>
    <message>
        <source>Copy to &amp;PC</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>Copier vers le &amp;PC</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Popup entry: deletes the selected rows; the letter after &amp; chooses it.</extracomment>
        <translation>S&amp;upprimer</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <extracomment>Popup entry: renames the selected row; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <extracomment>Popup entry: plays the selected recording with the player; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <comment>popup entry</comment>
        <extracomment>Popup entry: makes a folder; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>PC files, %1</source>
        <extracomment>A screen reader&apos;s name of the left pane: %1 is the PC folder it shows.</extracomment>
        <translation>Fichiers du PC, %1</translation>
    </message>
    <message>
        <source>STB files, %1</source>
        <extracomment>A screen reader&apos;s name of the right pane: %1 is the STB folder it shows (&quot;/Movies&quot;).</extracomment>
        <translation>Fichiers du STB, %1</translation>
    </message>
    <message>
        <source>Copying to PC</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Copie vers le PC</translation>
    </message>
    <message>
        <source>Copying to STB</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>Copie vers le STB</translation>
    </message>
    <message>
        <source>Deleting</source>
        <extracomment>The busy window&apos;s name while rows are deleted on the STB, for a screen reader.</extracomment>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Delete file %1?</source>
        <extracomment>The delete question for one file; %1 is its name in quotes.</extracomment>
        <translation>Supprimer le fichier %1 ?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many files (&quot;3 files&quot;).</extracomment>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many folders (&quot;1 folder&quot;).</extracomment>
        <translation>
            <numerusform>%n dossier</numerusform>
            <numerusform>%n dossiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>The delete question for files only; %1 is how many (&quot;3 files&quot;).</extracomment>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <source>Delete %1 and %2?</source>
        <extracomment>The delete question for files and folders: %1 how many files, %2 how many folders.</extracomment>
        <translation>Supprimer %1 et %2 ?</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a row&apos;s new name.</extracomment>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a new folder&apos;s name.</extracomment>
        <translation>Nouveau dossier</translation>
    </message>
</context>
<context>
    <name>tt::HistoryDialog</name>
    <message>
        <source>States of the receivers, newest first:</source>
        <translation>États des récepteurs, du plus récent au plus ancien :</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Récepteur</translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>What a saved state is: downloaded, sent or unsent changes.</extracomment>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondeurs</translation>
    </message>
    <message>
        <source>Changes from the entry before</source>
        <translation>Modifications par rapport à l&apos;entrée précédente</translation>
    </message>
    <message>
        <source>Compare with current</source>
        <translation>Comparer avec l&apos;état actuel</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add channels from this entry…</source>
        <translation>Ajouter des chaînes de cette entrée…</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 &quot;differs in bytes only&quot;, %2 the files that differ (&quot;chdata.dat&quot;).</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n byte(s))</source>
        <extracomment>A damaged history entry: %1 why, then its size in bytes.</extracomment>
        <translation>
            <numerusform>%1 (%n octet)</numerusform>
            <numerusform>%1 (%n octets)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::Ipv4Edit</name>
    <message>
        <source>Address part %1 of 4</source>
        <extracomment>%1 is the part&apos;s place in the address (1 to 4).</extracomment>
        <translation>Partie %1 sur 4 de l&apos;adresse</translation>
    </message>
</context>
<context>
    <name>tt::MainWindow</name>
    <message>
        <source>TV Channels</source>
        <translation>Chaînes TV</translation>
    </message>
    <message>
        <source>Radio Channels</source>
        <translation>Chaînes radio</translation>
    </message>
    <message>
        <source>&amp;connect to STB</source>
        <translation>Se &amp;connecter au STB</translation>
    </message>
    <message>
        <source>&amp;update STB</source>
        <translation>&amp;Mettre à jour le STB</translation>
    </message>
    <message>
        <source>&amp;export data</source>
        <translation>&amp;Exporter les données</translation>
    </message>
    <message>
        <source>&amp;import data</source>
        <translation>&amp;Importer les données</translation>
    </message>
    <message>
        <source>&amp;apply order from backup…</source>
        <translation>&amp;Appliquer l&apos;ordre d&apos;une sauvegarde…</translation>
    </message>
    <message>
        <source>c&amp;ompare with backup…</source>
        <translation>C&amp;omparer avec une sauvegarde…</translation>
    </message>
    <message>
        <source>Histor&amp;y…</source>
        <translation>&amp;Historique…</translation>
    </message>
    <message>
        <source>update &amp;transponders from satellites.xml…</source>
        <translation>Mettre à jour les &amp;transpondeurs depuis satellites.xml…</translation>
    </message>
    <message>
        <source>export &amp;satellites.xml…</source>
        <translation>Exporter &amp;satellites.xml…</translation>
    </message>
    <message>
        <source>&amp;print channel list…</source>
        <translation>Im&amp;primer la liste des chaînes…</translation>
    </message>
    <message>
        <source>export c&amp;hannel list…</source>
        <translation>Exporter la &amp;liste des chaînes…</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>edit user &amp;lists</source>
        <translation>Modifier les &amp;listes de favoris</translation>
    </message>
    <message>
        <source>edit &amp;sat lists</source>
        <translation>Modifier les listes &amp;satellites</translation>
    </message>
    <message>
        <source>&amp;Find duplicates…</source>
        <translation>Rechercher les &amp;doublons…</translation>
    </message>
    <message>
        <source>file &amp;browser</source>
        <translation>&amp;Explorateur de fichiers</translation>
    </message>
    <message>
        <source>channel &amp;number display</source>
        <translation>Affichage des &amp;numéros de chaîne</translation>
    </message>
    <message>
        <source>&amp;Character set…</source>
        <translation>Jeu de &amp;caractères…</translation>
    </message>
    <message>
        <source>Lan&amp;guage…</source>
        <translation>Lan&amp;gue…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;Annuler le déplacement</translation>
    </message>
    <message>
        <source>&amp;Undo delete</source>
        <translation>&amp;Annuler la suppression</translation>
    </message>
    <message>
        <source>&amp;Undo edit</source>
        <translation>&amp;Annuler la modification</translation>
    </message>
    <message>
        <source>&amp;Undo import</source>
        <translation>&amp;Annuler l&apos;importation</translation>
    </message>
    <message>
        <source>&amp;Undo download</source>
        <translation>&amp;Annuler le téléchargement</translation>
    </message>
    <message>
        <source>&amp;Undo apply order</source>
        <translation>&amp;Annuler l&apos;application de l&apos;ordre</translation>
    </message>
    <message>
        <source>&amp;Undo update transponders</source>
        <translation>&amp;Annuler la mise à jour des transpondeurs</translation>
    </message>
    <message>
        <source>&amp;Undo delete duplicates</source>
        <translation>&amp;Annuler la suppression des doublons</translation>
    </message>
    <message>
        <source>&amp;Undo restore</source>
        <translation>&amp;Annuler la restauration</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>&amp;Rétablir le déplacement</translation>
    </message>
    <message>
        <source>&amp;Redo delete</source>
        <translation>&amp;Rétablir la suppression</translation>
    </message>
    <message>
        <source>&amp;Redo edit</source>
        <translation>&amp;Rétablir la modification</translation>
    </message>
    <message>
        <source>&amp;Redo import</source>
        <translation>&amp;Rétablir l&apos;importation</translation>
    </message>
    <message>
        <source>&amp;Redo download</source>
        <translation>&amp;Rétablir le téléchargement</translation>
    </message>
    <message>
        <source>&amp;Redo apply order</source>
        <translation>&amp;Rétablir l&apos;application de l&apos;ordre</translation>
    </message>
    <message>
        <source>&amp;Redo update transponders</source>
        <translation>&amp;Rétablir la mise à jour des transpondeurs</translation>
    </message>
    <message>
        <source>&amp;Redo delete duplicates</source>
        <translation>&amp;Rétablir la suppression des doublons</translation>
    </message>
    <message>
        <source>&amp;Redo restore</source>
        <translation>&amp;Rétablir la restauration</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listes</translation>
    </message>
    <message>
        <source>How the channels are grouped: SAT, User, A-Z, FTA/CAS and, for TV, SD/HD. The chosen group fills Lists.</source>
        <translation>Regroupement des chaînes : SAT, Favoris, A-Z, FTA/CAS et, pour la TV, SD/HD. Le groupe choisi remplit « Listes ».</translation>
    </message>
    <message>
        <source>The entries of the chosen group, such as its satellites or user lists. The chosen entry fills Channels.</source>
        <translation>Les entrées du groupe choisi, comme ses satellites ou ses listes de favoris. L&apos;entrée choisie remplit « Chaînes ».</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Character set of names without a selector:</source>
        <translation>Jeu de caractères des noms sans sélecteur :</translation>
    </message>
    <message>
        <source>User %1</source>
        <extracomment>An unnamed user list; %1 is its number (1 to 10).</extracomment>
        <translation>Favoris %1</translation>
    </message>
    <message>
        <source>print channel list</source>
        <translation>Imprimer la liste des chaînes</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The printed channel list&apos;s title: %1 is the category (SAT, User, ...), %2 the entry.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Changes from %1 to the list shown:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Modifications entre %1 et la liste affichée :</translation>
    </message>
    <message>
        <source>Changes from %1 %2 (%3) to the list shown:</source>
        <extracomment>%1 is the receiver&apos;s address, %2 the date and time of the saved state, %3 what it was (downloaded, sent, unsent changes).</extracomment>
        <translation>Modifications entre %1 %2 (%3) et la liste affichée :</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>A&amp;dd channels from backup…</source>
        <translation>A&amp;jouter des chaînes d&apos;une sauvegarde…</translation>
    </message>
    <message>
        <source>&amp;Undo add channels</source>
        <translation>&amp;Annuler l&apos;ajout de chaînes</translation>
    </message>
    <message>
        <source>&amp;Redo add channels</source>
        <translation>&amp;Rétablir l&apos;ajout de chaînes</translation>
    </message>
</context>
<context>
    <name>tt::OverwriteDialog</name>
    <message>
        <source>Overwrite</source>
        <extracomment>Window title of the question whether an existing file is replaced by the copy.</extracomment>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Écraser ?</translation>
    </message>
    <message>
        <source>All overwrite</source>
        <extracomment>Choice: every further existing file is overwritten without asking.</extracomment>
        <translation>Tout écraser</translation>
    </message>
    <message>
        <source>All skip</source>
        <extracomment>Choice: every further existing file is skipped without asking.</extracomment>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>tt::PinDialog</name>
    <message>
        <source>Enter PIN</source>
        <translation>Saisir le code PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <extracomment>The receiver&apos;s personal identification number.</extracomment>
        <translation>Code PIN</translation>
    </message>
</context>
<context>
    <name>tt::ProgressWindow</name>
    <message>
        <source>File :</source>
        <extracomment>The bar of the file being copied.</extracomment>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Total :</source>
        <extracomment>The bar of the whole copy run.</extracomment>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tt::RenameDialog</name>
    <message>
        <source>Rename</source>
        <extracomment>The title of the dialog that renames a user list.</extracomment>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Nom de la liste</translation>
    </message>
</context>
<context>
    <name>tt::SatListEditor</name>
    <message>
        <source>edit sat lists</source>
        <translation>Modifier les listes satellites</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifier le transpondeur</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Ajouter un transpondeur</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Supprimer le transpondeur</translation>
    </message>
    <message>
        <source>Update transponders…</source>
        <extracomment>Merges a satellites.xml file into the satellite&apos;s transponders.</extracomment>
        <translation>Mettre à jour les transpondeurs…</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Modifier la chaîne</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Ajouter une chaîne</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Supprimer la chaîne</translation>
    </message>
    <message>
        <source>Satellite :</source>
        <extracomment>Above the list of satellites; the count follows.</extracomment>
        <translation>Satellite :</translation>
    </message>
    <message>
        <source>Transponder :</source>
        <extracomment>Above the list of transponders; the count follows.</extracomment>
        <translation>Transpondeur :</translation>
    </message>
    <message>
        <source>Channel :</source>
        <extracomment>Above the list of channels; the count follows.</extracomment>
        <translation>Chaîne :</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>TV or radio</source>
        <translation>TV ou radio</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Cryptée</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillée</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <extracomment>The title of the dialog that chooses a satellites.xml file.</extracomment>
        <translation>Liste des transpondeurs</translation>
    </message>
</context>
<context>
    <name>tt::SatelliteDialog</name>
    <message>
        <source>Edit Satellite Info</source>
        <translation>Modifier le satellite</translation>
    </message>
    <message>
        <source>Satellite Name :</source>
        <translation>Nom du satellite :</translation>
    </message>
    <message>
        <source>Position :</source>
        <extracomment>The satellite&apos;s orbital position, in degrees East or West.</extracomment>
        <translation>Position :</translation>
    </message>
    <message>
        <source>LNB :</source>
        <translation>LNB :</translation>
    </message>
    <message>
        <source>22 KHz :</source>
        <extracomment>The 22 kHz tone the receiver sends to the LNB.</extracomment>
        <translation>22 kHz :</translation>
    </message>
    <message>
        <source>DiSEqC :</source>
        <translation>DiSEqC :</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 :</source>
        <translation>DiSEqC 1.1 :</translation>
    </message>
    <message>
        <source>LNB power :</source>
        <translation>Alimentation LNB :</translation>
    </message>
    <message>
        <source>Satelite position :</source>
        <extracomment>The position number stored in a DiSEqC motor (1 to 47).</extracomment>
        <translation>Position moteur :</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>Short for East, after the orbital position.</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>Short for West, after the orbital position.</extracomment>
        <translation>O</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Hémisphère</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tt::TransponderDialog</name>
    <message>
        <source>Add Transponder</source>
        <translation>Ajouter un transpondeur</translation>
    </message>
    <message>
        <source>Edit Transponder Info</source>
        <translation>Modifier le transpondeur</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <extracomment>In MHz.</extracomment>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>Symbol Rate :</source>
        <extracomment>In kS/s.</extracomment>
        <translation>Débit symbole :</translation>
    </message>
    <message>
        <source>FEC :</source>
        <extracomment>Forward error correction: the delivery system and the code rate.</extracomment>
        <translation>FEC :</translation>
    </message>
    <message>
        <source>Polar :</source>
        <extracomment>Short for polarisation.</extracomment>
        <translation>Polarisation :</translation>
    </message>
    <message>
        <source>Pilot :</source>
        <extracomment>The DVB-S2 pilot symbols.</extracomment>
        <translation>Pilote :</translation>
    </message>
    <message>
        <source>Delivery system</source>
        <translation>Système de transmission</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tt::TransponderImportDialog</name>
    <message>
        <source>satellites matched:</source>
        <translation>satellites associés :</translation>
    </message>
    <message>
        <source>satellites not in the database:</source>
        <translation>satellites absents de la base de données :</translation>
    </message>
    <message>
        <source>transponders added:</source>
        <translation>transpondeurs ajoutés :</translation>
    </message>
    <message>
        <source>transponders changed:</source>
        <translation>transpondeurs modifiés :</translation>
    </message>
    <message>
        <source>transponders unchanged:</source>
        <translation>transpondeurs inchangés :</translation>
    </message>
    <message>
        <source>transponders not in the file:</source>
        <translation>transpondeurs absents du fichier :</translation>
    </message>
    <message>
        <source>transponders skipped:</source>
        <translation>transpondeurs ignorés :</translation>
    </message>
    <message>
        <source>(no satellite)</source>
        <translation>(aucun satellite)</translation>
    </message>
    <message>
        <source>Transponders of %1 from %2:</source>
        <extracomment>%1 is the satellite with its position, %2 the file&apos;s name.</extracomment>
        <translation>Transpondeurs de %1 d&apos;après %2 :</translation>
    </message>
    <message>
        <source>Transponders from %1:</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Transpondeurs de %1 :</translation>
    </message>
    <message>
        <source>The new transponders do not fit. &quot;Apply changes only&quot; takes the changed ones; the new ones count as skipped (no room).</source>
        <translation>Les nouveaux transpondeurs ne tiennent pas. « Appliquer uniquement les modifications » reprend les transpondeurs modifiés ; les nouveaux comptent comme ignorés (pas de place).</translation>
    </message>
    <message>
        <source>The file has no satellite at %1.</source>
        <extracomment>%1 is an orbital position such as 19.2E.</extracomment>
        <translation>Le fichier ne contient aucun satellite à %1.</translation>
    </message>
    <message>
        <source>Transponder changes</source>
        <translation>Modifications des transpondeurs</translation>
    </message>
    <message>
        <source>Satellite / change</source>
        <translation>Satellite / modification</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n ajouté</numerusform>
            <numerusform>%n ajoutés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n modifié</numerusform>
            <numerusform>%n modifiés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not in the file</source>
        <translation>
            <numerusform>%n absent du fichier</numerusform>
            <numerusform>%n absents du fichier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n ignoré</numerusform>
            <numerusform>%n ignorés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>satellite heading</comment>
        <extracomment>A satellite&apos;s heading: %1 is the satellite, %2 its counts.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the counts of a satellite&apos;s heading.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>added</source>
        <comment>a transponder</comment>
        <translation>ajouté</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>a transponder</comment>
        <translation>modifié</translation>
    </message>
    <message>
        <source>skipped</source>
        <comment>a transponder</comment>
        <translation>ignoré</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>skipped transponder</comment>
        <extracomment>%1 is the file&apos;s transponder, %2 why it was skipped.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>not in the file</source>
        <comment>a transponder</comment>
        <translation>absent du fichier</translation>
    </message>
    <message>
        <source>Apply changes only</source>
        <extracomment>A button: changes the transponders as the review shows.</extracomment>
        <translation>Appliquer uniquement les modifications</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>tt::UserListsEditorWindow</name>
    <message>
        <source>edit user lists</source>
        <translation>Modifier les listes de favoris</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>A button: renames the user list shown.</extracomment>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: saves the user lists and closes the window.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Liste de favoris</translation>
    </message>
    <message>
        <source>Channels from</source>
        <translation>Chaînes de</translation>
    </message>
    <message>
        <source>User list channels</source>
        <translation>Chaînes de la liste de favoris</translation>
    </message>
    <message>
        <source>Channels to add</source>
        <translation>Chaînes à ajouter</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>Ajouter à la liste</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Add the selected channels to the list (or drag them onto it)</source>
        <translation>Ajouter les chaînes sélectionnées à la liste (ou les y glisser)</translation>
    </message>
    <message>
        <source>Remove the selected entries from the list</source>
        <translation>Retirer de la liste les entrées sélectionnées</translation>
    </message>
</context>
</TS>
